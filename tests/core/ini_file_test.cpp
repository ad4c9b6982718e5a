/*
 * Writes small INI files byte for byte and checks which entries ReadIniFile keeps and what
 * IniValue returns for a key that is absent.
 */
#include "records/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/records_fixture.h"

namespace {

void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

using IniFileTest = RecordsTest;

TEST_F(IniFileTest, ReadsKeysSkippingCommentsBlanksAndLinesWithoutEquals) {
  WriteText("tessara.ini",
            "# comment=1\r\n; other=2\r\n\r\n  Key = Value with = inside  "
            "\r\nnoequals\nKey2=\nKey=later\n");
  const IniValues values = ReadIniFile("tessara.ini");
  // Two entries mean that "  Key " was trimmed to the same name as the last line's "Key", whose
  // value then replaced the first.
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(IniValue(values, "Key", "x"), "later");
  EXPECT_EQ(IniValue(values, "Key2", "x"), "");
  EXPECT_EQ(IniValue(values, "Missing", "fallback"), "fallback");
}

TEST_F(IniFileTest, MissingOrOversizedFilesGiveNoValues) {
  EXPECT_TRUE(ReadIniFile("absent.ini").empty());
  WriteText("big.ini", "Key=Value\n" + std::string(kIniFileLimit, '#'));
  EXPECT_TRUE(ReadIniFile("big.ini").empty());
  // The first line is 10 bytes, so this file is exactly kIniFileLimit long and is still read;
  // big.ini is 10 bytes over.
  WriteText("edge.ini", "Key=Value\n" + std::string(kIniFileLimit - 10, '#'));
  EXPECT_EQ(IniValue(ReadIniFile("edge.ini"), "Key", ""), "Value");
}

}  // namespace
