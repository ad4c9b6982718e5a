#pragma once

#include <string>
#include <string_view>

// The one place where the game's text meets its files. Inside the game every
// text is UTF-8; on disk (record rows, the ranking page) it is CP932, the
// Windows form of Shift-JIS, in which 0x8160 is U+FF5E "～".

// Characters CP932 cannot hold become "?".
std::string Cp932FromUtf8(std::string_view utf8);
// Bytes that are not valid CP932 (a lone lead byte, a cut pair) become U+FFFD.
std::string Utf8FromCp932(std::string_view cp932);

// True when byte `b` starts a two-byte CP932 character.
bool IsCp932LeadByte(unsigned char b);
