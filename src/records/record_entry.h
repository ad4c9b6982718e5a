#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct RecordsState;

// The longest name a row keeps, in CP932 bytes.
constexpr int kNameBytes = 16;

// The name cut to 16 CP932 bytes without splitting a double-byte character
// (a lead byte with nothing after it is dropped too).
std::string CutName(const std::string& cp932);

struct RecordEntry {
  int row = 0;       // the row entered (1..5), or 0 when the score beats no row
  bool kept = true;  // false when the table or what `firstPlace` wrote was not kept
};

// Enters `score` under `name` (UTF-8, as typed) below every row it does not
// beat, into the table of the mode as the file holds it now, so that the
// records of other games played meanwhile stay, and saves the table.
// `firstPlace` runs, under the file's lock, when the row entered is the first;
// it returns false when what it writes was not kept.
RecordEntry EnterRecord(RecordsState& records, int32_t practiceMode, int32_t score,
                        const std::string& name, const std::function<bool()>& firstPlace);
