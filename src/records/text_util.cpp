/*
 * Cleans and escapes text byte by byte, without regard to the locale. Each function returns a new
 * string and leaves the caller's text alone.
 */
#include "records/text_util.h"

namespace {

bool IsBlank(char c) {
  // Without the cast, a byte such as 0x82 would be negative where char is signed and count as
  // blank.
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Text that is already escaped gets escaped again, because its ampersands are treated like any
    // others.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

std::string DropControls(std::string text) {
  std::erase_if(text, [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
  return text;
}
