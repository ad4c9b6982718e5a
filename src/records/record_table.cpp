/*
 * Reads and changes a record table directly in its file bytes. Rows and the proof code share one
 * layout, a length byte and then text, handled by FieldText and SetField. Scores and names are not
 * kept apart: they are parsed from the row text at each call, so they follow a changed row at
 * once.
 */
#include "records/record_table.h"

#include <algorithm>
#include <cstdio>

#include "records/cp932.h"

namespace {

int RowOffset(int row) {
  // Row 3 starts at (3 - 1) * 31 = 62. A row outside 1..5 is taken as the nearest one, which keeps
  // the offset inside the table.
  return (std::clamp(row, 1, kRecordRows) - 1) * kRowBytes;
}

std::string FieldText(const std::array<uint8_t, kRecordFileBytes>& bytes, int offset, int chars) {
  const int length = std::min<int>(bytes[offset], chars);
  return std::string(reinterpret_cast<const char*>(bytes.data()) + offset + 1, length);
}

void SetField(std::array<uint8_t, kRecordFileBytes>& bytes, int offset, int chars,
              const std::string& text) {
  const int length = std::min<int>(static_cast<int>(text.size()), chars);
  bytes[offset] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + offset + 1);
}

}  // namespace

std::string RecordTable::RowText(int row) const {
  return FieldText(Bytes, RowOffset(row), kRowChars);
}

void RecordTable::SetRowText(int row, const std::string& cp932) {
  SetField(Bytes, RowOffset(row), kRowChars, cp932);
}

int32_t RecordTable::RowScore(int row) const {
  return DigitsValue(RowText(row).substr(0, 4));
}

std::string RecordTable::RowName(int row) const {
  const std::string text = RowText(row);
  // Index 5 lies past the four digits and the space. The size test is needed because substr throws
  // when the start is beyond the end.
  return text.size() > 5 ? text.substr(5, 24) : std::string();
}

std::string RecordTable::RecordCode() const {
  return FieldText(Bytes, kRecordCodeOffset, kRecordCodeChars);
}

void RecordTable::SetRecordCode(const std::string& digits) {
  SetField(Bytes, kRecordCodeOffset, kRecordCodeChars, digits);
}

void SetDefaultRows(RecordTable& table) {
  static const char* const kRows[kRecordRows] = {
      "0100 わしじゃ", "0080 早瀬さん", "0060 柚木さん", "0040 かやさん", "0020 ぬまさん",
  };
  for (int row = 1; row <= kRecordRows; ++row) table.SetRowText(row, Cp932FromUtf8(kRows[row - 1]));
}

std::string RowTextFor(int32_t score, const std::string& cp932Name) {
  char digits[8];
  // Clamping keeps the number at the four characters RowScore reads: 7 becomes "0007" and 12345
  // becomes "9999".
  std::snprintf(digits, sizeof digits, "%04d", std::clamp(score, 0, kMaxRecordScore));
  return (std::string(digits) + " " + cp932Name).substr(0, kRowChars);
}

int32_t DigitsValue(const std::string& text) {
  // Nine digits reach 999999999 at most, which fits int32_t; ten could overflow.
  if (text.empty() || text.size() > 9) return 0;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}
