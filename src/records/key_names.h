#pragma once

#include <optional>
#include <string>

// The names of keys in key scripts and in tessara.ini: a virtual-key code of
// two or three digits, one of the names left right up down space shift ctrl
// enter escape kp2 kp4 kp6 kp8 kpplus kpminus backspace tab, or a single letter or digit,
// in either case. The names name physical keys.
std::optional<int> ParseKeyName(const std::string& word);

// The name ParseKeyName reads back as `key`: the word, the small letter or
// digit, else the code in decimal with at least two digits.
std::string KeyName(int key);
