/*
 * Checks loading and saving of the record table, one file for each mode. The image is 180 bytes:
 * five rows of 31 bytes, each with its text starting one byte in, then the code for the first
 * place. Loading fills the table in memory and derives the fifth place score and the reward from
 * it; saving writes it back. Most tests put a prepared image in the file's place, call LoadRecords
 * or SaveRecords, and compare memory and file. Short, long, random, missing and unwritable files
 * each have their own outcome.
 */
#include "records/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/cp932.h"
#include "records/proof.h"
#include "support/records_fixture.h"

namespace {

using RecordFile = RecordsTest;

// Builds a valid image in memory without touching a file: the default rows with a chosen first
// score and the code that fits it. The tests then cut, extend or patch the bytes.
std::vector<unsigned char> DefaultImage(int firstScore = 100) {
  TestGame other;
  SetDefaultRows(other->records.Table);
  other->records.Table.SetRowText(1, RowTextFor(firstScore, "top"));
  other->records.Table.SetRecordCode(std::to_string(MakeProofCode(firstScore)));
  return {other->records.Table.Bytes.begin(), other->records.Table.Bytes.end()};
}

TEST_F(RecordFile, FirstStartWritesTheDefaultRowsAndTheirCode) {
  LoadRecords(game->records, game->s.PracticeMode);
  const auto bytes = ReadBytes("tivx_sht.dat");
  // Must hold before the copy below, which writes as many bytes into the table as the file has.
  ASSERT_EQ(bytes.size(), 180u);
  RecordTable written;
  std::copy(bytes.begin(), bytes.end(), written.Bytes.begin());
  EXPECT_EQ(Utf8FromCp932(written.RowText(1)), "0100 わしじゃ");
  EXPECT_EQ(Utf8FromCp932(written.RowText(5)), "0020 ぬまさん");
  EXPECT_EQ(written.RecordCode(), std::to_string(MakeProofCode(100)));
  EXPECT_EQ(game->records.FifthPlaceScore, 20);
  EXPECT_EQ(game->records.RewardUnlocked, 0);
  // Loading creates the file of the chosen mode and leaves the other mode's alone.
  EXPECT_FALSE(std::filesystem::exists("rensyu.dat"));
}

TEST_F(RecordFile, SwitchingModesLoadsEachModesFile) {
  auto practice = DefaultImage();
  // Row 5 starts at 4 × 31 = 124 and its four score digits follow one byte later, so these bytes
  // turn 0020 into 0033.
  practice[124 + 1] = '0';
  practice[124 + 2] = '0';
  practice[124 + 3] = '3';
  practice[124 + 4] = '3';  // fifth place 33
  WriteBytes("rensyu.dat", practice);
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.FifthPlaceScore, 20);
  game->s.PracticeMode = 1;
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.FifthPlaceScore, 33);
  game->s.PracticeMode = 0;
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.FifthPlaceScore, 20);
}

TEST_F(RecordFile, NormalFirstPlaceOf300UnlocksTheRewardForTheRun) {
  struct Case {
    int firstScore;
    int practiceMode;
    int unlocked;
  };
  // The limit is 300 itself, and a practice table with the same score does not unlock anything.
  const Case cases[] = {{299, 0, 0}, {300, 0, 1}, {300, 1, 0}};
  for (const Case& c : cases) {
    TestGame fresh;
    fresh->s.PracticeMode = c.practiceMode;
    WriteBytes(RecordFileName(c.practiceMode), DefaultImage(c.firstScore));
    LoadRecords(fresh->records, fresh->s.PracticeMode);
    EXPECT_EQ(fresh->records.RewardUnlocked, c.unlocked) << c.firstScore;
  }
  WriteBytes("tivx_sht.dat", DefaultImage(300));
  LoadRecords(game->records, game->s.PracticeMode);
  // Loading the practice table afterwards must not take the reward away again: once set, it lasts
  // for the run.
  game->s.PracticeMode = 1;
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.RewardUnlocked, 1);
}

TEST_F(RecordFile, CodelessNormalFileIsUpgradedOnlyWithoutARankingPage) {
  auto old = DefaultImage(250);
  // Cutting at 150 bytes removes the code, which lies behind the rows at 155.
  old.resize(150);
  WriteBytes("tivx_sht.dat", old);
  // The content does not matter. That a page exists is enough to leave the codeless file as it is,
  // still 150 bytes.
  WriteBytes("score.htm", {'x'});
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(ReadBytes("tivx_sht.dat").size(), 150u);

  std::filesystem::remove("score.htm");
  LoadRecords(game->records, game->s.PracticeMode);
  const auto bytes = ReadBytes("tivx_sht.dat");
  ASSERT_EQ(bytes.size(), 180u);
  // Without the page the file grows to full length and gets the code for its own first score, 250.
  EXPECT_EQ(game->records.Table.RecordCode(), std::to_string(MakeProofCode(250)));
}

TEST_F(RecordFile, ShortFileKeepsTheRestOfTheTable) {
  // Fills memory first, because a short file overwrites just the bytes it has and the rest of the
  // table stays as it was.
  SetDefaultRows(game->records.Table);
  auto image = DefaultImage();
  image[31 + 1] = '0';
  image[31 + 2] = '0';
  image[31 + 3] = '9';
  image[31 + 4] = '0';
  // 40 bytes are the 31 of row 1 and 9 of row 2. The digits of row 2 lie at 32 to 35, so the new
  // score 0090 is inside the cut.
  image.resize(40);  // row 1 and part of row 2
  WriteBytes("tivx_sht.dat", image);
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.Table.RowScore(2), 90);
  EXPECT_EQ(Utf8FromCp932(game->records.Table.RowText(5)), "0020 ぬまさん");
  EXPECT_EQ(game->records.FifthPlaceScore, 20);
}

TEST_F(RecordFile, LongAndRandomFilesAreReadWithinTheImage) {
  auto image = DefaultImage();
  // Bytes beyond the 180 of the image are ignored, so the fifth place is still the default 20.
  image.resize(5000, 0xFF);
  WriteBytes("tivx_sht.dat", image);
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.FifthPlaceScore, 20);

  uint32_t seed = 99;
  // Lengths run from 0 to 343 bytes, on both sides of the image size. The fixed seed makes each
  // run produce the same noise, so a failure can be repeated.
  for (int round = 0; round < 50; ++round) {
    std::vector<unsigned char> noise(static_cast<size_t>(round * 7));
    for (auto& b : noise) b = static_cast<unsigned char>((seed = seed * 69069u + 1u) >> 24);
    WriteBytes("tivx_sht.dat", noise);
    LoadRecords(game->records, game->s.PracticeMode);
    // Whatever the bytes are, the score must stay within four digits, the width of the field.
    ASSERT_GE(game->records.FifthPlaceScore, 0);
    ASSERT_LE(game->records.FifthPlaceScore, 9999);
  }
}

TEST_F(RecordFile, UnwritableFileKeepsTheTableInMemory) {
  LoadRecords(game->records, game->s.PracticeMode);
  game->records.Table.SetRowText(5, RowTextFor(55, "mine"));
  std::filesystem::remove("tivx_sht.dat");
  std::filesystem::create_directory("tivx_sht.dat");  // exists, but no file can be written
  SaveRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.Table.RowText(5), "0055 mine");
  // The fifth place score follows the table in memory even though nothing could be written.
  EXPECT_EQ(game->records.FifthPlaceScore, 55);
}

TEST_F(RecordFile, MissingFileAtSaveBringsBackTheDefaultRows) {
  // No file was loaded or written before this save. A missing file counts as a first start, so the
  // defaults replace the row set here; in the test above something stands at the path, and memory
  // wins.
  game->records.Table.SetRowText(5, RowTextFor(55, "mine"));
  SaveRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.FifthPlaceScore, 20);
  EXPECT_EQ(ReadBytes("tivx_sht.dat").size(), 180u);
}

TEST_F(RecordFile, SaveKeepsALongerFilesTail) {
  auto image = DefaultImage();
  // Twenty bytes follow the image. Saving replaces the first 180 and must carry the rest over.
  image.resize(200, 'T');
  WriteBytes("tivx_sht.dat", image);
  LoadRecords(game->records, game->s.PracticeMode);
  SaveRecords(game->records, game->s.PracticeMode);
  const auto bytes = ReadBytes("tivx_sht.dat");
  ASSERT_EQ(bytes.size(), 200u);
  EXPECT_EQ(bytes[199], 'T');
}

// A link planted in the table's place: what it points to never becomes the
// table, nor the tail of the file the next save writes.
TEST_F(RecordFile, APlantedLinkIsNeverReadAsTheTable) {
  // Two signs would betray that the target was read: a first score of 900, which would also unlock
  // the reward, and a tail of 20 bytes.
  auto victim = DefaultImage(900);
  victim.resize(200, 'V');
  WriteBytes("victim", victim);
  std::filesystem::create_symlink("victim", "tivx_sht.dat");
  LoadRecords(game->records, game->s.PracticeMode);
  EXPECT_EQ(game->records.Table.RowScore(1), 100) << "the link's target was read";
  EXPECT_EQ(game->records.RewardUnlocked, 0);
  SaveRecords(game->records, game->s.PracticeMode);
  // The save puts a regular file in place of the link instead of writing through it, so the target
  // keeps its bytes.
  EXPECT_FALSE(std::filesystem::is_symlink("tivx_sht.dat"));
  const auto bytes = ReadBytes("tivx_sht.dat");
  EXPECT_EQ(bytes.size(), 180u) << "the link's target gave the tail";
  EXPECT_EQ(ReadBytes("victim"), victim);
}

}  // namespace
