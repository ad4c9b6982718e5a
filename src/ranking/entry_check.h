#pragma once

#include <cstdint>
#include <map>
#include <string>

// The entry form of the ranking page, fields as sent (CP932 bytes).
struct EntryForm {
  std::string name;     // UTF-8, trimmed
  std::string message;  // UTF-8, trimmed
  std::string id;       // as sent
  int32_t score = 0;
};

struct EntryCheck {
  enum class Kind { Entry, RankingRequest, Refused } kind = Kind::Refused;
  EntryForm entry;
  const char* refusal = nullptr;  // Japanese, when refused
};

constexpr int kNameCharacters = 20;
constexpr int kMessageCharacters = 40;

// Reads the fields `name`, `msg`, `score`, `code` and `id`, each without the
// blanks and line breaks around it. A score of 0 (the
// page's second form) asks for the ranking. An entry needs a score of 0 to
// 9999, a code "LF" + the proof code of that score + "-" + the same
// identifier as `id`, a name of 1 to 20 characters and a message of at most
// 40, without line breaks or control characters.
EntryCheck CheckEntryForm(const std::map<std::string, std::string>& cp932Fields);

// The whole-number value of 1 to `maxDigits` decimal digits, or -1.
int64_t DecimalValue(const std::string& text, size_t maxDigits);
