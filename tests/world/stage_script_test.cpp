/*
 * Checks the reading of the stage script, its byte total and the runner that steps through it
 * frame by frame. Most tests write a small script into a temporary folder, read it into the
 * world's script, and compare the total, the kept lines or the position the runner stops at. The
 * shipped script is also held to its expected total and format, and loading a changed or missing
 * one must end the game with a message.
 */
#include "world/stage_script.h"

#include <gtest/gtest.h>

#include <string>

#include "replay_host/headless_host.h"
#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

std::vector<unsigned char> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Adds the bytes as unsigned values. Callers pass the text without line ends, since those are not
// part of the total.
int64_t TotalOf(const std::string& text) {
  int64_t total = 0;
  for (const unsigned char c : text) total += c;
  return total;
}

class StageScriptTest : public ::testing::Test {
 protected:
  // Reads text as a script file; returns its byte total.
  int64_t Read(const std::string& text) {
    const std::string path = dir + "/pattern.x68";
    WriteBytes(path, Bytes(text));
    return ReadStageScript(game->world.script, path);
  }
  StageScript& script() { return game->world.script; }
  std::string dir = MakeTempDir();
  TestGame game;
};

// Columns count from 1, and a field may run past the end of the line. Negative numbers must be
// right-aligned: " -5" reads as -5, but "-5 " with a blank after the digit reads as 5.
TEST(ScriptNumber, ReadsLikeTheFixedColumnsOfTheScript) {
  struct Case {
    const char* line;
    int first, width;
    int32_t value;
  };
  const Case cases[] = {
      {"  5", 1, 3, 5},      {" -5", 1, 3, -5},   {"-5 ", 1, 3, 5}, {"12x", 1, 3, 12},
      {"   ", 1, 3, 0},      {"", 1, 3, 0},       {"+7", 1, 3, 7},  {"0800", 1, 4, 800},
      {"ab -12", 4, 3, -12}, {"ab -1", 4, 3, -1}, {"x9", 10, 3, 0}, {"-", 1, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScriptNumber(c.line, c.first, c.width), c.value) << '"' << c.line << '"';
  }
}

TEST_F(StageScriptTest, TheLineAtWhichTheFileEndsIsNotCounted) {
  EXPECT_EQ(Read("AB\r\nC\r\n"), TotalOf("AB"));
  EXPECT_EQ(script().ScriptLineCount, 2);
  EXPECT_EQ(script().ScriptLines[2], "C");
  EXPECT_EQ(Read("AB\r\nC"), TotalOf("AB"));
  EXPECT_EQ(Read("AB\r\nC\r\n\r\n"), TotalOf("ABC"));
  EXPECT_EQ(Read("AB\nC\nD"), TotalOf("ABC"));
}

TEST_F(StageScriptTest, OnlyTheFirstFortyBytesOfALineAreKept) {
  const std::string longLine(50, 'x');
  // The ten bytes past the fortieth are dropped, not carried over into the next line. "END" is
  // where the file ends and so is not in the total.
  EXPECT_EQ(Read(longLine + "\r\nNEXT\r\nEND\r\n"), TotalOf(std::string(40, 'x') + "NEXT"));
  EXPECT_EQ(script().ScriptLines[1].size(), 40u);
  EXPECT_EQ(script().ScriptLines[2], "NEXT");
}

TEST_F(StageScriptTest, EndOfFileMarkEndsTheFile) {
  // The literal is split after \x1A because E and F are hex digits and would otherwise be read as
  // part of the escape.
  EXPECT_EQ(Read("AB\r\nCD\r\n\x1A"
                 "EF\r\nGH\r\n"),
            TotalOf("AB"));
  EXPECT_EQ(script().ScriptLineCount, 2);
}

TEST_F(StageScriptTest, MoreThanAThousandLinesCountTheFirstThousand) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "X\r\n";
  EXPECT_EQ(Read(text), 1000 * int64_t{'X'});
  // The table is not read past its end, however the script runs on.
  game->world.progress.ScriptPos = 1;
  RunStageScript(game->world, *game, 100);
  EXPECT_EQ(game->world.progress.ScriptPos, 1000 + 1);
}

TEST_F(StageScriptTest, MissingFileReadsAsNoLines) {
  EXPECT_EQ(ReadStageScript(script(), dir + "/absent.x68"), 0);
  EXPECT_EQ(script().ScriptLineCount, 0);
  RunStageScript(game->world, *game, 100);
  EXPECT_EQ(game->world.progress.ScriptPos, 1);
}

TEST_F(StageScriptTest, RunnerTakesEventsOfItsFrameAndFollowsTheMarkers) {
  Read(
      "* a comment\r\n"
      "0050   0\r\n"
      "0060   0\r\n"
      "\r\n"
      "0060   0\r\n"
      "0070   0\r\n"
      "*STA   0800\r\n"
      "0080   0\r\n"
      "*END\r\n"
      "0090   0\r\n");
  RunStageScript(game->world, *game, 60);
  EXPECT_EQ(game->world.progress.ScriptPos, 6);  // stops at the event of frame 70
  game->s.FrameNo = 70;
  RunStageScript(game->world, *game, 70);
  EXPECT_EQ(game->s.FrameNo, 799);               // the next frame is 800
  EXPECT_EQ(game->world.progress.ScriptPos, 9);  // the line after the jump was passed over
  EXPECT_EQ(game->world.progress.ScriptEnded, 1);
  RunStageScript(game->world, *game, 90);
  EXPECT_EQ(game->world.progress.ScriptPos, 9);
}

TEST_F(StageScriptTest, ShippedScriptPassesItsCheck) {
  EXPECT_EQ(ReadStageScript(script(), GameFile(kStageScriptFile)), kStageScriptTotal);
  ScopedWorkingDir inGame(TESSARA_GAME_DIR);
  LoadStageScript(game->world, *game);
  EXPECT_TRUE(game.host.messages.empty());
}

TEST_F(StageScriptTest, ShippedScriptKeepsItsFormat) {
  ReadStageScript(script(), GameFile(kStageScriptFile));
  int32_t lastFrame = 0;
  for (int n = 1; n <= script().ScriptLineCount; ++n) {
    const std::string& line = script().ScriptLines[n];
    if (line.empty() || line[0] == '*') continue;
    const int32_t frame = ScriptNumber(line, 1, 4);
    // Frames may repeat but not fall: the runner stops at the first event of a later frame, so an
    // earlier one placed behind it would be held back.
    EXPECT_GE(frame, lastFrame) << "line " << n;
    EXPECT_GT(frame, 40) << "line " << n;
    lastFrame = frame;
  }
  EXPECT_EQ(script().ScriptLines[script().ScriptLineCount], "*END");
  // Line lengths are measured on the raw file, because the reader has already cut its lines to
  // forty bytes.
  const std::vector<unsigned char> file = ReadBytes(GameFile(kStageScriptFile));
  size_t lineLength = 0;
  for (const unsigned char c : file) {
    lineLength = c == '\n' ? 0 : lineLength + 1;
    EXPECT_LE(lineLength, size_t{kScriptLineBytes + 1});  // and its CR
  }
}

TEST_F(StageScriptTest, ChangedOrMissingScriptEndsTheGameWithTheMessage) {
  // Three cases: altered text, an empty file, and a null pointer for which no file is written.
  const char* const texts[] = {"0100   1 660 100 180  20   0\r\n*END\r\n", "", nullptr};
  for (const char* text : texts) {
    const std::string folder = MakeTempDir();
    if (text) WriteBytes(folder + "/pattern.x68", Bytes(text));
    ScopedWorkingDir inFolder(folder);
    game.host.messages.clear();
    EXPECT_THROW(LoadStageScript(game->world, *game), ProcessEnded);
    ASSERT_EQ(game.host.messages.size(), 1u);
    EXPECT_EQ(game.host.messages[0], kStageScriptBadText);
  }
}

}  // namespace
