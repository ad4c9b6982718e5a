/*
 * Checks the fixed 180-byte record image and the accessors that read text and scores out of it.
 * Text goes in as a length byte followed by characters, and a score is parsed back from the first
 * four characters of a row. The cases cover ordinary text, the exact byte positions, and images
 * whose length bytes exceed their fields.
 */
#include "records/record_table.h"

#include <gtest/gtest.h>

#include <string>

#include "records/cp932.h"

namespace {

TEST(RecordTable, RowScoreReadsTheFirstFourCharacters) {
  struct Case {
    std::string text;
    int32_t score;
  };
  // All of the first four characters must be digits, so "12a4" gives 0 and not 12, and a sign or
  // leading space also gives 0. A shorter text is read as far as it goes.
  const Case cases[] = {
      {"0100 わしじゃ", 100}, {"9999 x", 9999}, {"0000 ", 0}, {"12", 12}, {"", 0},
      {"12a4 x", 0},          {"-123 x", 0},    {" 123", 0},
  };
  for (const Case& c : cases) {
    RecordTable table;
    table.SetRowText(3, Cp932FromUtf8(c.text));
    EXPECT_EQ(table.RowScore(3), c.score) << c.text;
  }
}

TEST(RecordTable, RowTextForPadsAndClampsTheScore) {
  struct Case {
    int32_t score;
    std::string text;
  };
  const Case cases[] = {
      {123, "0123 ab"}, {0, "0000 ab"}, {9999, "9999 ab"}, {10000, "9999 ab"}, {-5, "0000 ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(RowTextFor(c.score, "ab"), c.text);
  EXPECT_EQ(RowTextFor(7, ""), "0007 ");
  // Four digits, a space and 40 letters make 45 characters, which are cut to the 30 a row can
  // hold.
  EXPECT_EQ(RowTextFor(7, std::string(40, 'n')).size(), 30u);
}

TEST(RecordTable, ImageLayoutMatchesTheFile) {
  RecordTable table;
  SetDefaultRows(table);
  table.SetRecordCode("1234567");
  EXPECT_EQ(table.Bytes.size(), 180u);
  EXPECT_EQ(table.Bytes[0], 13);                   // row 1 length
  EXPECT_EQ(std::string(1, table.Bytes[1]), "0");  // row 1 text
  // A row takes 31 bytes, one for the length and 30 for text, so row 5 starts at 4 * 31 = 124 and
  // the code at 5 * 31 = 155.
  EXPECT_EQ(table.Bytes[124], 13);                 // row 5 length
  EXPECT_EQ(std::string(1, table.Bytes[125 + 3]), "0");
  EXPECT_EQ(table.Bytes[155], 7);  // code length
  EXPECT_EQ(std::string(table.Bytes.begin() + 156, table.Bytes.begin() + 163), "1234567");
  EXPECT_EQ(table.RowScore(5), 20);
}

TEST(RecordTable, OverlongLengthBytesStayInsideTheirFields) {
  RecordTable table;
  // The character '7' is 55 as a length, more than the 30 or 24 characters the fields hold.
  table.Bytes.fill('7');
  for (int row = 1; row <= kRecordRows; ++row) {
    EXPECT_EQ(table.RowText(row).size(), 30u);
    EXPECT_EQ(table.RowScore(row), 7777);
  }
  EXPECT_EQ(table.RecordCode().size(), 24u);
  EXPECT_EQ(table.RowName(1).size(), 24u);
}

TEST(RecordTable, RandomBytesNeverBreakTheAccessors) {
  uint32_t seed = 12345;
  for (int round = 0; round < 200; ++round) {
    RecordTable table;
    for (uint8_t& b : table.Bytes) {
      // The fixed seed gives the same images in each run, so a failure can be repeated. Unsigned
      // overflow wraps, and the top byte is used because the low bits of such a generator repeat
      // quickly.
      seed = seed * 1103515245u + 12345u;
      b = static_cast<uint8_t>(seed >> 24);
    }
    for (int row = 1; row <= kRecordRows; ++row) {
      ASSERT_LE(table.RowText(row).size(), 30u);
      ASSERT_GE(table.RowScore(row), 0);
      ASSERT_LE(table.RowScore(row), 9999);
      Utf8FromCp932(table.RowText(row));
    }
    ASSERT_LE(table.RecordCode().size(), 24u);
  }
}

}  // namespace
