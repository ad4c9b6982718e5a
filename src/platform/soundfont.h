#pragma once

#include <string>
#include <vector>

// The General MIDI soundfont for the music: the given setting, then the
// TESSARA_SOUNDFONT environment variable, then Debian's usual places.
// Empty when none of them is a readable file.
std::string FindSoundfont(const std::string& setting = {});

// The first readable file of the list, empty when there is none.
std::string FirstReadableFile(const std::vector<std::string>& candidates);
