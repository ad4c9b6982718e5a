/*
 * Translates between key words and virtual-key codes, in both directions, through one shared
 * table. Both functions try the table first, then single letters and digits, then decimal codes,
 * so that a name written by one is read back by the other.
 */
#include "records/key_names.h"

#include <cctype>
#include <charconv>
#include <map>

#include "ports/virtual_keys.h"
#include "records/text_util.h"

namespace {

const std::map<std::string, int>& KeyNames() {
  static const std::map<std::string, int> names = {
      {"left", kVkLeft},      {"right", kVkRight},  {"up", kVkUp},
      {"down", kVkDown},      {"space", kVkSpace},  {"shift", kVkShift},
      {"ctrl", kVkControl},   {"enter", kVkReturn}, {"escape", kVkEscape},
      {"kp2", kVkNumpad2},    {"kp4", kVkNumpad4},  {"kp6", kVkNumpad6},
      {"kp8", kVkNumpad8},    {"kpplus", kVkAdd},   {"kpminus", kVkSubtract},
      {"backspace", kVkBack}, {"tab", kVkTab},
  };
  return names;
}

}  // namespace

std::optional<int> ParseKeyName(const std::string& word) {
  const std::string lowered = LowerAscii(word);
  if (const auto named = KeyNames().find(lowered); named != KeyNames().end()) return named->second;
  // One character names the key itself: "8" gives 56, the code of the digit key, not code 8.
  if (lowered.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(lowered[0]);
    if (std::isdigit(c)) return c;
    if (std::isalpha(c)) return std::toupper(c);
    return std::nullopt;
  }
  int code = 0;
  const char* end = lowered.data() + lowered.size();
  const auto [stop, error] = std::from_chars(lowered.data(), end, code);
  // The whole word must be a number, so "65x" is refused, as are 0 and 256.
  if (error == std::errc() && stop == end && code >= 1 && code <= 255) return code;
  return std::nullopt;
}

std::string KeyName(int key) {
  for (const auto& [name, code] : KeyNames()) {
    if (code == key) return name;
  }
  if ((key >= kVk0 && key <= kVk0 + 9) || (key >= kVkA && key < kVkA + 26)) {
    return std::string(1, static_cast<char>(std::tolower(key)));
  }
  // A lone digit would name the digit key.
  return (key < 10 ? "0" : "") + std::to_string(key);
}
