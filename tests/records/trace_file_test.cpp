/*
 * Checks how the three input channels of a play are packed into a 10000-byte trace file and
 * unpacked again. Two frames share a byte: x of frame f is at position f, y at 6000 + f and fire
 * at 12000 + f. Position p lies in byte p / 2, in the high half when p is even. Loading goes
 * through a buffer that keeps its earlier content, which matters for short files.
 */
#include "records/trace_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "play/trace_save.h"
#include "support/test_support.h"

namespace {

// Runs a test inside a fresh folder, as the game runs inside its own.
class TraceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old folder is stored before the change so that TearDown can return to it.
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    dir_ = MakeTempDir();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(oldDir_), 0); }

  // Every frame gets a distinct legal pattern on all three channels.
  void FillChannels() {
    static constexpr uint8_t kX[] = {0, 4, 6};
    static constexpr uint8_t kY[] = {0, 8, 2};
    // The channels repeat after 3, 9 and 14 frames, so swapped or shifted channels do not match.
    // Frame 7, for example, gets x 4, y 2 and fire 1.
    for (int f = 1; f <= kTraceFrames; ++f) {
      game->trace.TraceMoveX[f] = kX[f % 3];
      game->trace.TraceMoveY[f] = kY[(f / 3) % 3];
      game->trace.TraceFire[f] = static_cast<uint8_t>((f / 7) % 2);
    }
  }

  TestGame game;
  std::string dir_;
  char oldDir_[4096] = {};
};

TEST_F(TraceFileTest, RoundTripKeepsEveryFrameOfEveryChannel) {
  FillChannels();
  game->s.PracticeMode = 0;
  SaveTrace(*game);
  ASSERT_EQ(ReadBytes("tr.dat").size(), 10000u);

  // A second game starts with its own channels, so equal values can only have come from the file.
  TestGame other;
  ASSERT_TRUE(LoadTrace(other->trace, other->replay.channels, "tr.dat"));
  EXPECT_EQ(other->trace.TraceMoveX, game->trace.TraceMoveX);
  EXPECT_EQ(other->trace.TraceMoveY, game->trace.TraceMoveY);
  EXPECT_EQ(other->trace.TraceFire, game->trace.TraceFire);
}

TEST_F(TraceFileTest, PackingPutsTheEvenPositionInTheHighHalf) {
  // The chosen frames lie at the ends of the channels, where two channels meet in one byte. Frame
  // 6000 of x is position 6000 and frame 1 of y is position 6001, so both are in byte 3000.
  game->trace.TraceMoveX[1] = 6;
  game->trace.TraceMoveX[2] = 6;
  game->trace.TraceMoveX[3] = 4;
  game->trace.TraceMoveX[6000] = 4;
  game->trace.TraceMoveY[1] = 8;
  game->trace.TraceMoveY[6000] = 2;
  game->trace.TraceFire[1] = 1;
  game->trace.TraceFire[6000] = 1;
  ASSERT_TRUE(SaveTraceFile(*game, "t.tr"));
  const std::vector<unsigned char> bytes = ReadBytes("t.tr");
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes[0], 0x06);     // position 0 is no frame
  EXPECT_EQ(bytes[1], 0x64);     // frames 2 and 3
  EXPECT_EQ(bytes[3000], 0x48);  // x of frame 6000, y of frame 1
  EXPECT_EQ(bytes[6000], 0x21);  // y of frame 6000, fire of frame 1
  EXPECT_EQ(bytes[9000], 0x10);  // fire of frame 6000, then no frame
  EXPECT_EQ(bytes[9999], 0x00);
}

TEST_F(TraceFileTest, ModeChoosesTheFileName) {
  game->trace.TraceFire[5] = 1;
  game->s.PracticeMode = 1;
  SaveTrace(*game);
  EXPECT_EQ(ReadBytes("tr_ren.dat").size(), 10000u);
  // An empty result here means that the other mode's file was not written.
  EXPECT_TRUE(ReadBytes("tr.dat").empty());
}

TEST_F(TraceFileTest, WritingKeepsTheRestOfALongerFile) {
  // The first 10000 bytes are overwritten and the last five must keep their 0xEE.
  WriteBytes("t.tr", std::vector<unsigned char>(10005, 0xEE));
  ASSERT_TRUE(SaveTraceFile(*game, "t.tr"));
  const std::vector<unsigned char> bytes = ReadBytes("t.tr");
  ASSERT_EQ(bytes.size(), 10005u);
  EXPECT_EQ(bytes[9999], 0x00);
  EXPECT_EQ(bytes[10000], 0xEE);
}

TEST_F(TraceFileTest, MissingFileLeavesTheChannelsAlone) {
  game->trace.TraceMoveX[10] = 4;
  EXPECT_FALSE(LoadTrace(game->trace, game->replay.channels, "absent.tr"));
  EXPECT_EQ(game->trace.TraceMoveX[10], 4);
}

TEST_F(TraceFileTest, ShortFileUnpacksTheStaleRestOfTheBuffer) {
  // The fill makes bytes that the file does not supply recognisable as 6 in each half.
  game->trace.TraceBuffer.fill(0x66);
  // Byte 0 gives frame 1 the value 4, and byte 1 gives frames 2 and 3 the values 4 and 6. A file
  // this short still counts as loaded.
  WriteBytes("short.tr", {0x04, 0x46});
  ASSERT_TRUE(LoadTrace(game->trace, game->replay.channels, "short.tr"));
  EXPECT_EQ(game->trace.TraceMoveX[1], 4);
  EXPECT_EQ(game->trace.TraceMoveX[2], 4);
  EXPECT_EQ(game->trace.TraceMoveX[3], 6);
  EXPECT_EQ(game->trace.TraceMoveX[4], 6);  // from the stale byte 2
  EXPECT_EQ(game->trace.TraceMoveY[3000], 6);
  EXPECT_EQ(game->trace.TraceFire[6000], 6);
}

TEST_F(TraceFileTest, UnwritableFileIsSkipped) {
  EXPECT_FALSE(SaveTraceFile(*game, "no/such/folder/t.tr"));
}

}  // namespace
