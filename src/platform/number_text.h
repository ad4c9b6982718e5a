#pragma once

#include <charconv>
#include <string>

// A whole number written in decimal that fills the whole text (no sign of
// trouble such as trailing letters, blanks or an overflow).
template <typename Number>
bool ParseWholeNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
