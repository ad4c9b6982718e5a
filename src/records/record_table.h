#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kRecordRows = 5;
constexpr int kRowChars = 30;
constexpr int kRowBytes = 1 + kRowChars;
constexpr int kRecordCodeOffset = kRecordRows * kRowBytes;  // 155
constexpr int kRecordCodeChars = 24;
constexpr int kRecordFileBytes = kRecordCodeOffset + 1 + kRecordCodeChars;  // 180
constexpr int kMaxRecordScore = 9999;

// The five rows of one mode and the proof code of its first place, held as
// the very bytes of the record file. Row n (1..5) is a length byte and 30
// CP932 bytes; the code is a length byte and 24 decimal digits. Bytes past a
// text's length are not significant. A length byte larger than its field (a
// damaged file) is read as the whole field.
struct RecordTable {
  std::array<uint8_t, kRecordFileBytes> Bytes{};

  // Row text as stored (CP932 bytes), row 1..5.
  std::string RowText(int row) const;
  // Stores at most 30 bytes; the rest of the field keeps its old bytes.
  void SetRowText(int row, const std::string& cp932);
  // The decimal value of the row's first four characters, 0 if they are not a number.
  int32_t RowScore(int row) const;

  // The name part of a row as the ranking page takes it: characters 6 to 29.
  std::string RowName(int row) const;

  std::string RecordCode() const;
  void SetRecordCode(const std::string& digits);
};

// The rows of a first start, one per place.
void SetDefaultRows(RecordTable& table);

// "0123 name": the score as four digits (clamped to 0..9999), a space, the name.
std::string RowTextFor(int32_t score, const std::string& cp932Name);

// Decimal value of a text of one to nine digits; 0 for anything else.
int32_t DigitsValue(const std::string& text);
