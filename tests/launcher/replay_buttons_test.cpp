/*
 * Checks the two ways into a replay: the first-place button and the reward chooser. Each is handed
 * a callback in place of the play, which notes the modes and trace data in force while it runs,
 * since the practice mode may be put back before the button returns. Refusals are checked through
 * the host's messages and a callback that never ran.
 */
#include "launcher/replay_buttons.h"

#include <gtest/gtest.h>

#include "records/messages.h"
#include "support/records_fixture.h"

namespace {

class ReplayButtons : public RecordsTest {
 protected:
  // A trace file whose first frame moves right.
  void MakeTrace(const char* name) {
    std::vector<unsigned char> bytes(10000, 0);
    bytes[0] = 0x06;
    WriteBytes(name, bytes);
  }
  // Runs as the play and notes the state it ran under.
  std::function<void()> Play() {
    return [this] {
      ++plays;
      playPractice = game->s.PracticeMode;
      playReplay = game->s.ReplayMode;
      // The trace counts from index 1: byte 0 of the file, 0x06, arrives here as 6.
      playMoveX = game->trace.TraceMoveX[1];
    };
  }
  int plays = 0;
  // Starts at -1 so that a play that never ran cannot pass for mode 0.
  int32_t playPractice = -1, playReplay = -1;
  uint8_t playMoveX = 0;
};

TEST_F(ReplayButtons, FirstPlaceReplayNeedsTheTraceOfTheMode) {
  struct Case {
    int practiceMode;
    const char* file;
  };
  for (const Case& c : {Case{0, "tr.dat"}, Case{1, "tr_ren.dat"}}) {
    // A new game for each mode, so the message list holds just this refusal.
    TestGame fresh;
    fresh->s.PracticeMode = c.practiceMode;
    int runs = 0;
    ReplayFirstPlace(*fresh, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(fresh.host.messages, std::vector<std::string>{messages::kNoFirstPlaceTrace});
    EXPECT_EQ(fresh->s.ReplayMode, 0);
  }
  MakeTrace("tr_ren.dat");
  game->s.PracticeMode = 1;
  ReplayFirstPlace(*game, Play());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(playReplay, 1);
  EXPECT_EQ(playPractice, 1);
  EXPECT_EQ(playMoveX, 6);
  EXPECT_TRUE(game.host.messages.empty());
}

TEST_F(ReplayButtons, RewardStaysLockedBelow300) {
  bool shown = false;
  OpenReward(
      *game,
      [&] {
        // The chooser would accept, so a false flag afterwards shows that the lock is checked
        // before it opens.
        shown = true;
        return ChooserAnswer{true, false};
      },
      Play());
  EXPECT_FALSE(shown);
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kRewardLocked});
}

TEST_F(ReplayButtons, CancelledChooserChangesNothing) {
  game->records.RewardUnlocked = 1;
  game->s.PracticeMode = 1;
  OpenReward(
      *game,
      [] {
        return ChooserAnswer{false, false};
      },
      Play());
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(game->s.PracticeMode, 1);
  EXPECT_EQ(game->s.ReplayMode, 0);
}

TEST_F(ReplayButtons, ChosenTraceRunsUnderItsListsModeAndTheModeComesBack) {
  MakeTrace("easy.trr");
  game->records.RewardUnlocked = 1;
  game->s.PracticeMode = 0;
  OpenReward(
      *game,
      [this] {
        // The chooser leaves the file name in the records before it answers; the second true in
        // the answer picks the easy list, hence practice mode 1 during the play.
        game->records.TraceFileName = "easy.trr";
        return ChooserAnswer{true, true};
      },
      Play());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(playPractice, 1);
  EXPECT_EQ(playReplay, 1);
  EXPECT_EQ(playMoveX, 6);
  EXPECT_EQ(game->s.PracticeMode, 0);
}

}  // namespace
