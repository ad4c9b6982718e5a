/*
 * Checks how settings files are read, rewritten and layered, using real files in the fixture's
 * folder. Text written by WriteText goes through ReadIniFile into a map of keys, and IniValue
 * looks a key up with a fallback. WriteIniValues edits the same file in place, so its tests
 * compare the raw text as well as the parsed values. ReadGameSettings lays the player's file over
 * the one in DataDir, and ReadSoundSettings turns the merged text into checked numbers.
 */
#include "records/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/data_file.h"
#include "records/sound_settings.h"
#include "support/records_fixture.h"

namespace {

// Binary mode keeps the CR LF and LF endings exactly as given. The temporary stream closes at the
// end of the statement, so the file is complete before the next read.
void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

using IniFileTest = RecordsTest;

TEST_F(IniFileTest, ReadsKeysSkippingCommentsBlanksAndLinesWithoutEquals) {
  // Key occurs twice and the later line wins. The first one has blanks around its name, so a count
  // of two keys also proves that names are trimmed: an untrimmed name would be a third key.
  WriteText("tessara.ini",
            "# comment=1\r\n; other=2\r\n\r\n  Key = Value with = inside  "
            "\r\nnoequals\nKey2=\nKey=later\n");
  const IniValues values = ReadIniFile("tessara.ini");
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(IniValue(values, "Key", "x"), "later");
  // A key with nothing after its equals sign is present with an empty value, so the fallback is
  // not used.
  EXPECT_EQ(IniValue(values, "Key2", "x"), "");
  EXPECT_EQ(IniValue(values, "Missing", "fallback"), "fallback");
}

// Saved by an editor as UTF-8 with a byte-order mark: the first key is read,
// and rewriting it keeps the others.
TEST_F(IniFileTest, AByteOrderMarkDoesNotHideTheFirstKey) {
  // The three mark bytes stand directly before Language. Unless they are skipped they become part
  // of that name, and a lookup of Language falls back to x.
  WriteText("tessara.ini", "\xEF\xBB\xBFLanguage=en\r\nMusicVolume=40\r\n");
  const IniValues values = ReadIniFile("tessara.ini");
  EXPECT_EQ(IniValue(values, "Language", "x"), "en");
  EXPECT_EQ(IniValue(values, "MusicVolume", "x"), "40");
  ASSERT_TRUE(WriteIniValues("tessara.ini", {{"Language", "ja"}}));
  const IniValues written = ReadIniFile("tessara.ini");
  EXPECT_EQ(written.size(), 2u);
  EXPECT_EQ(IniValue(written, "Language", "x"), "ja");
}

TEST_F(IniFileTest, MissingOversizedOrSpecialFilesGiveNoValues) {
  EXPECT_TRUE(ReadIniFile("absent.ini").empty());
  // A FIFO would block an ordinary open for ever.
  ASSERT_EQ(mkfifo("fifo.ini", 0600), 0);
  EXPECT_TRUE(ReadIniFile("fifo.ini").empty());
  // The first line is 10 bytes, so this file is 10 bytes over the limit. It gives no values at
  // all, not even the Key that lies within the limit.
  WriteText("big.ini", "Key=Value\n" + std::string(kIniFileLimit, '#'));
  EXPECT_TRUE(ReadIniFile("big.ini").empty());
  // Here 10 bytes plus the limit less 10 make a file of exactly the limit, which is still read.
  WriteText("edge.ini", "Key=Value\n" + std::string(kIniFileLimit - 10, '#'));
  EXPECT_EQ(IniValue(ReadIniFile("edge.ini"), "Key", ""), "Value");
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine) {
  WriteText("tessara.ini",
            "# comment\r\nScale=sharp\r\nFullScreen=1\n\nNewsPage=x\nFullScreen=1\n");
  // FullScreen stands on two lines and both are changed, because a later duplicate would otherwise
  // win on the next read. WindowWidth has no line yet, so it is added at the end. Each untouched
  // line keeps its own ending, CR LF or LF.
  ASSERT_TRUE(WriteIniValues("tessara.ini", {{"FullScreen", "0"}, {"WindowWidth", "800"}}));
  EXPECT_EQ(ReadText("tessara.ini"),
            "# comment\r\nScale=sharp\r\nFullScreen=0\n\nNewsPage=x\nFullScreen=0\n"
            "WindowWidth=800\n");
  const IniValues values = ReadIniFile("tessara.ini");
  EXPECT_EQ(IniValue(values, "FullScreen", ""), "0");
  EXPECT_EQ(IniValue(values, "WindowWidth", ""), "800");
  EXPECT_EQ(IniValue(values, "Scale", ""), "sharp");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(IniFileTest, WritingMakesAMissingFileAndLeavesAnOversizedOneAlone) {
  ASSERT_TRUE(WriteIniValues("fresh.ini", {{"Scale", "integer"}}));
  EXPECT_EQ(ReadText("fresh.ini"), "Scale=integer\n");
  const std::string big = "Key=Value\n" + std::string(kIniFileLimit, '#');
  WriteText("big.ini", big);
  // A file too large to be read cannot be merged with the change, so writing reports failure and
  // the bytes stay as they were.
  EXPECT_FALSE(WriteIniValues("big.ini", {{"Scale", "integer"}}));
  EXPECT_EQ(ReadText("big.ini"), big);
  // A missing file is created, but a missing folder is not: the write returns false.
  EXPECT_FALSE(WriteIniValues("no-such-folder/tessara.ini", {{"Scale", "integer"}}));
}

TEST_F(IniFileTest, ThePlayersFileLiesOverTheShippedOneKeyByKey) {
  std::filesystem::create_directory("shipped");
  WriteText("shipped/tessara.ini",
            "RankingEndpoint=https://ranking.example/score\nNewsPage=https://news.example/\n"
            "MusicVolume=80\n");
  // The player's file, as the first F11 and the options window leave it.
  WriteText("tessara.ini", "# my own\nFullScreen=0\nMusicVolume=25\nMyNote=kept\n");
  // DataDir names the folder of the shipped file, while the player's file is read from the current
  // folder. MusicVolume is in both, and the player's 25 wins over 80.
  game->records.DataDir = "shipped";
  const IniValues values = ReadGameSettings(game->records);
  EXPECT_EQ(IniValue(values, "RankingEndpoint", ""), "https://ranking.example/score");
  EXPECT_EQ(IniValue(values, "NewsPage", ""), "https://news.example/");
  EXPECT_EQ(IniValue(values, "FullScreen", ""), "0");
  EXPECT_EQ(ReadSoundSettings(values).MusicVolume, 25);

  // Writing a change keeps the player's comment and unknown key, and copies
  // nothing of the shipped file into the player's.
  ASSERT_TRUE(WriteIniValues("tessara.ini", {{"EffectsVolume", "60"}}));
  EXPECT_EQ(ReadText("tessara.ini"),
            "# my own\nFullScreen=0\nMusicVolume=25\nMyNote=kept\nEffectsVolume=60\n");
  EXPECT_EQ(IniValue(ReadGameSettings(game->records), "NewsPage", ""), "https://news.example/");

  // Without a file of the player's own, the shipped one is the whole answer;
  // a copy that reads its data beside itself reads the one file once.
  std::filesystem::remove("tessara.ini");
  EXPECT_EQ(ReadSoundSettings(ReadGameSettings(game->records)).MusicVolume, 80);
  // With DataDir empty both names lead to the same file, and the shipped folder's addresses no
  // longer appear, which leaves one key.
  game->records.DataDir.clear();
  WriteText("tessara.ini", "MusicVolume=10\n");
  EXPECT_EQ(ReadGameSettings(game->records).size(), 1u);
}

TEST_F(IniFileTest, ADamagedValueGivesOneLineAndItsDefault) {
  testing::internal::CaptureStderr();
  // One value is no number and one is just above the range. Each falls back to 100 by itself, so
  // the good 30 between them is kept.
  const SoundSettings settings =
      ReadSoundSettings({{"MusicVolume", "loud"}, {"EffectsVolume", "30"}, {"StereoWidth", "101"}});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tessara: tessara.ini: MusicVolume=loud cannot be used; 100 it is\n"
            "tessara: tessara.ini: StereoWidth=101 cannot be used; 100 it is\n");
  EXPECT_EQ(settings.MusicVolume, 100);
  EXPECT_EQ(settings.EffectsVolume, 30);
  EXPECT_EQ(settings.StereoWidth, 100);
}

}  // namespace
