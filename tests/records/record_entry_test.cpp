/*
 * Checks how a finished play enters the record table. RegisterRecord takes the score from the
 * world and a UTF-8 name, finds the row, moves the lower rows down, saves the table and sets the
 * score back to 0. It returns the row number, or 0 when the score earns none. The tests read the
 * rows back as UTF-8, and load the file into a second game to see what was really stored. One test
 * runs several processes on the same file, so a save must respect what others wrote meanwhile.
 */
#include "records/record_entry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "launcher/record_registration.h"
#include "records/cp932.h"
#include "records/messages.h"
#include "records/record_file.h"
#include "support/records_fixture.h"

namespace {

class RecordEntry : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    LoadRecords(game->records, game->s.PracticeMode);
  }
  std::string Row(int row) { return Utf8FromCp932(game->records.Table.RowText(row)); }
};

// A new score goes below rows with the same score, and must beat the fifth place to enter: 20
// against a fifth place of 20 gives 0.
TEST_F(RecordEntry, ScoresFindTheirPlaceBelowEqualRows) {
  struct Case {
    int32_t score;
    int row;
  };
  // The cases share one file, so their order matters. After 21 and 40 the scores are 100, 80, 60,
  // 40 and 40, and 41 then takes row 4.
  const Case cases[] = {{20, 0}, {21, 5}, {40, 5}, {41, 4}, {100, 2}, {101, 1}, {0, 0}};
  for (const Case& c : cases) {
    TestGame fresh;
    LoadRecords(fresh->records, fresh->s.PracticeMode);
    fresh->world.Score = c.score;
    EXPECT_EQ(RegisterRecord(*fresh, "ふじ"), c.row) << c.score;
    // The score is cleared even when no row was earned, so the same play cannot be entered twice.
    EXPECT_EQ(fresh->world.Score, 0);
  }
}

TEST_F(RecordEntry, NewRowPushesTheOthersDownAndIsSaved) {
  game->world.Score = 21;
  ASSERT_EQ(RegisterRecord(*game, "ふじ"), 5);
  EXPECT_EQ(Row(5), "0021 ふじ");
  EXPECT_EQ(game->records.FifthPlaceScore, 21);
  game->world.Score = 85;
  ASSERT_EQ(RegisterRecord(*game, "b"), 2);
  const char* expected[] = {"0100 わしじゃ", "0085 b", "0080 早瀬さん", "0060 柚木さん",
                            "0040 かやさん"};
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Row(row), expected[row - 1]);
  // The 85 pushed the earlier 21 out of the table, so the score to beat is now that of the row
  // which moved down to fifth.
  EXPECT_EQ(game->records.FifthPlaceScore, 40);
  TestGame reloaded;
  LoadRecords(reloaded->records, reloaded->s.PracticeMode);
  EXPECT_EQ(Utf8FromCp932(reloaded->records.Table.RowText(2)), "0085 b");
}

TEST_F(RecordEntry, RowTextFollowsTheFieldRules) {
  struct Case {
    int32_t score;
    std::string name;
    std::string row;
  };
  // Scores rise from case to case so that each one takes row 1. A name holds at most 16 bytes: in
  // the mixed case the first letter and seven double-byte characters make 15, and an eighth would
  // need 17. Of an escape sequence just the control character goes; the printable rest stays.
  const Case cases[] = {
      {123, "abc", "0123 abc"},
      {150, "", "0150 "},
      {200, "0123456789abcdefXYZ", "0200 0123456789abcdef"},
      {250, "あいうえおかきくけこ", "0250 あいうえおかきく"},  // 8 characters, 16 bytes
      {300, "aあいうえおかきくけこ", "0300 aあいうえおかき"},  // 15 bytes: no half character
      {400, "a\r\nb\tc\x7f", "0400 abc"},                      // control characters are dropped
      {500, "\x1b[1mふじ", "0500 [1mふじ"},
      {12345, "big", "9999 big"},
  };
  for (const Case& c : cases) {
    game->world.Score = c.score;
    ASSERT_EQ(RegisterRecord(*game, c.name), 1) << c.name;
    EXPECT_EQ(Row(1), c.row);
  }
}

TEST_F(RecordEntry, NewFirstPlaceOfALivePlayWritesTheTraceOfItsMode) {
  struct Case {
    int practiceMode;
    int replayMode;
    int32_t score;
    const char* written;
    const char* notWritten;
  };
  const Case cases[] = {
      {0, 0, 150, "tr.dat", "tr_ren.dat"},
      {1, 0, 150, "tr_ren.dat", "tr.dat"},
      {0, 0, 100, nullptr, "tr.dat"},  // equal to the first place: row 2, no trace
      {0, 1, 500, nullptr, "tr.dat"},  // a replay never writes the trace
  };
  for (const Case& c : cases) {
    // The files of the case before must go, or the check for absence would see them.
    for (const char* f : {"tr.dat", "tr_ren.dat"}) std::filesystem::remove(f);
    TestGame fresh;
    fresh->s.PracticeMode = c.practiceMode;
    LoadRecords(fresh->records, fresh->s.PracticeMode);
    // A recognisable first move: slot 1 of the array must come out as byte 0 of the trace file.
    fresh->trace.TraceMoveX[1] = 6;
    fresh->s.ReplayMode = c.replayMode;
    fresh->world.Score = c.score;
    RegisterRecord(*fresh, "x");
    if (c.written) {
      const auto bytes = ReadBytes(c.written);
      ASSERT_EQ(bytes.size(), 10000u) << c.written;
      EXPECT_EQ(bytes[0], 0x06);
    }
    EXPECT_FALSE(std::filesystem::exists(c.notWritten)) << c.score;
  }
}

TEST(CutName, NeverSplitsADoubleByteCharacter) {
  EXPECT_EQ(CutName(std::string(20, 'a')), std::string(16, 'a'));
  // The text has 1 + 9 × 2 = 19 bytes. Byte 16 would be the first half of a character, so the cut
  // falls back to 15.
  EXPECT_EQ(CutName(Cp932FromUtf8("aあいうえおかきくけ")), Cp932FromUtf8("aあいうえおかき"));
  EXPECT_EQ(CutName("\x82"), "");  // a lone lead byte at the end is dropped
  EXPECT_EQ(CutName(""), "");
}

}  // namespace

namespace {

// Five games loaded the same table and enter their records at the same moment.
TEST_F(RecordEntry, GamesThatEnterRecordsAtOnceKeepEveryRecord) {
  // The pipe is a starting gate: nothing is ever written to it, and the children wait in read
  // until its write end is closed everywhere.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> players;
  for (int player = 0; player < kRecordRows; ++player) {
    const pid_t child = fork();
    if (child == 0) {
      // Each child must close its own copy of the write end. While one copy is open, read sees no
      // end of file and the children would wait for ever.
      close(gate[1]);
      TestGame own;
      // Loading before the gate opens gives every child the same old table. Saving that copy as it
      // is would wipe out the others' rows, so registering has to take in the file's newer state.
      LoadRecords(own->records, own->s.PracticeMode);
      char go;
      (void)!read(gate[0], &go, 1);  // returns when the parent closes the gate
      own->world.Score = 500 + player;
      // Leaves the child at once, without running the test framework's remaining work a second
      // time. Scores of 500 to 504 all beat the default rows, so row 0 means failure.
      std::_Exit(RegisterRecord(*own, "p" + std::to_string(player)) == 0 ? 1 : 0);
    }
    players.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);
  for (const pid_t child : players) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  LoadRecords(game->records, game->s.PracticeMode);
  for (int row = 1; row <= kRecordRows; ++row) {
    // The highest score stands first whatever order the children ran in: row 1 is 0504 p4 and row
    // 5 is 0500 p0.
    EXPECT_EQ(Row(row), "0" + std::to_string(505 - row) + " p" + std::to_string(5 - row)) << row;
  }
}

// A write that fails keeps the record for the run and tells the player.
TEST_F(RecordEntry, ARecordThatCannotBeKeptIsShownAndReported) {
  std::filesystem::remove("tivx_sht.dat");
  // A folder in the file's place makes the save fail. The row is still 3, since 77 falls below the
  // default 80, and it stays in memory.
  std::filesystem::create_directory("tivx_sht.dat");
  game->world.Score = 77;
  EXPECT_EQ(RegisterRecord(*game, "ふじ"), 3);
  EXPECT_EQ(Row(3), "0077 ふじ");
  ASSERT_FALSE(game.host.messages.empty());
  EXPECT_EQ(game.host.messages.back(), messages::kRecordNotKept);
}

}  // namespace
