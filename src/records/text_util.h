#pragma once

#include <string>

// The text without its leading and trailing blanks and control characters.
std::string TrimBlanks(const std::string& text);

// The text without its control characters (bytes below 0x20 and 0x7F). Safe
// on CP932 as well: no trail byte of a double-byte character is that low.
std::string DropControls(std::string text);

// The text with the letters A to Z made small; every other byte stays.
std::string LowerAscii(std::string text);

// The text made safe to stand inside an HTML element or a quoted attribute.
std::string EscapeHtml(const std::string& text);
