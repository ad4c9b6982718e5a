/*
 * Runs whole plays through Button4Click on a fake host and observes them frame by frame. A play
 * consists of one or more passes; a pass starts at frame -49, or at 41 when the intro is skipped,
 * and ends by a restart request, by StopPlay or by the loop ending. The observer hears of the
 * start of a pass and of each presented frame, and its probe changes game state at a chosen frame
 * to steer what follows. Time comes from a virtual clock, so pacing can be checked exactly.
 */
#include "play/driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "ports/frame_observer.h"
#include "support/test_support.h"

namespace {

// Records each frame of the loop and runs a probe on it; ends the play after a limit.
struct FrameProbe : FrameObserver {
  long limit = 5;
  int passes = 0;
  // Frames are gathered over all passes and plays until a test clears the list, so limit counts
  // them together and not per pass.
  std::vector<int32_t> frameNos;
  std::vector<uint32_t> ticks;
  std::function<void(Game&)> onFrame;

  void PassStarted(Game&) override { ++passes; }
  void FramePresented(Game& g) override {
    frameNos.push_back(g.s.FrameNo);
    ticks.push_back(g.host->GetTickCount());
    // The frame is noted before the probe runs, so a list size of 1 inside the probe means the
    // first frame. The limit is tested afterwards and can still stop the play on this same frame.
    if (onFrame) onFrame(g);
    if (static_cast<long>(frameNos.size()) >= limit) g.s.StopPlay = true;
  }
};

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    game->observer = &probe;
    game->s.StartupDone = 1;
    // This button selects frame time 0, which lets the plays run without waiting.
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  }
  TestGame game;
  FrameProbe probe;
};

TEST_F(DriverTest, RefusesToStartBeforeStartUpOrWhileAPlayRuns) {
  game->s.StartupDone = 0;
  Button4Click(*game);
  EXPECT_EQ(probe.passes, 0);
  game->s.StartupDone = 1;
  // Start-up is done at this point, so the running play is the only reason left to refuse.
  game->s.PlayRunning = 1;
  Button4Click(*game);
  EXPECT_EQ(probe.passes, 0);
}

TEST_F(DriverTest, FirstFrameIsMinus49AndPlayEndsIdle) {
  Button4Click(*game);
  ASSERT_EQ(probe.frameNos.size(), 5u);
  EXPECT_EQ(probe.frameNos.front(), -49);
  EXPECT_EQ(probe.frameNos.back(), -45);
  EXPECT_EQ(game->s.PlayRunning, 0);
  EXPECT_EQ(game->s.ReplayMode, 0);
  EXPECT_FALSE(game->display.Open);
}

TEST_F(DriverTest, SkipIntroStartsAtFrame41) {
  game->s.SkipIntro = 1;
  Button4Click(*game);
  EXPECT_EQ(probe.frameNos.front(), 41);
}

TEST_F(DriverTest, FlyInLeavesTheCraftAt79_242OnFrame40ThenPullsItBack) {
  // From -49 to 43 there are 49 + 1 + 43 = 93 frames, and the last four of them, 40 to 43, are
  // collected.
  probe.limit = 93;  // frames -49 .. 43
  std::vector<std::pair<int32_t, int32_t>> craftAt;
  probe.onFrame = [&](Game& g) {
    if (g.s.FrameNo >= 40) craftAt.emplace_back(g.s.CraftX, g.s.CraftY);
  };
  Button4Click(*game);
  ASSERT_EQ(craftAt.size(), 4u);
  EXPECT_EQ(craftAt[0], std::make_pair(79, 242));
  // Frames 41 and 42 pull the craft back by (45 - frame) * 5 before it moves.
  EXPECT_EQ(craftAt[1].first, 79 - 20);
  // Frame 41 takes (45 - 41) * 5 = 20 and frame 42 takes (45 - 42) * 5 = 15, which leaves the
  // craft at 44.
  EXPECT_EQ(craftAt[2].first, 79 - 20 - 15);
}

TEST_F(DriverTest, FrameTimeZeroPumpsExactlyOncePerFrame) {
  probe.limit = 20;
  int pumpsAtFirstFrame = 0;
  probe.onFrame = [&](Game&) {
    if (probe.frameNos.size() == 1) pumpsAtFirstFrame = game.host.pumpCount;
  };
  Button4Click(*game);
  // Three pumps while preparing, then one per frame at its end.
  EXPECT_EQ(pumpsAtFirstFrame, 3);
  // The count seen by the probe lacks the pump of the current frame, which comes after
  // presentation. The twentieth frame still gets its pump although StopPlay is already set.
  EXPECT_EQ(game.host.pumpCount, 3 + 20);
}

TEST_F(DriverTest, PacingKeepsTheFrameTimeBetweenFrames) {
  game.launcher.SetChecked(LauncherControl::RadioButton1, true);
  probe.limit = 10;
  Button4Click(*game);
  EXPECT_EQ(game->s.FrameTime, 45);
  // Starts at 1 because a gap needs a preceding frame.
  for (size_t i = 1; i < probe.ticks.size(); ++i) {
    EXPECT_GE(probe.ticks[i] - probe.ticks[i - 1], 45u) << "frame " << i;
  }
}

// A frame with nothing happening waits once, for the rest of its time, and
// does not wake up each millisecond.
TEST_F(DriverTest, PacingWaitsForTheRestOfTheFrameInOneStep) {
  game.launcher.SetChecked(LauncherControl::RadioButton1, true);
  probe.limit = 10;
  std::vector<long> pumps;
  probe.onFrame = [&](Game&) { pumps.push_back(game.host.pumpCount); };
  Button4Click(*game);
  for (size_t i = 1; i < probe.ticks.size(); ++i) {
    EXPECT_EQ(probe.ticks[i] - probe.ticks[i - 1], 45u) << "frame " << i;
    // One pump while waiting, one at the frame's end.
    EXPECT_EQ(pumps[i] - pumps[i - 1], 2) << "frame " << i;
  }
}

TEST_F(DriverTest, SpeedButtonsChooseFrameTimeAndNoneKeepsThePrevious) {
  struct Case {
    LauncherControl button;
    int32_t frameTime;
  };
  for (const Case c :
       {Case{LauncherControl::RadioButton2, 40}, Case{LauncherControl::RadioButton3, 30},
        Case{LauncherControl::RadioButton4, 0}}) {
    game.launcher.SetChecked(c.button, true);
    // Without this the list would already be at the limit from the previous play, and the next one
    // would stop after a single frame.
    probe.frameNos.clear();
    Button4Click(*game);
    EXPECT_EQ(game->s.ChosenFrameTime, c.frameTime);
  }
  game.launcher.SetChecked(LauncherControl::RadioButton4, false);
  // The loop left 0 here. A different value shows that with no button checked the earlier choice
  // is kept and not replaced by a default.
  game->s.ChosenFrameTime = 30;
  probe.frameNos.clear();
  Button4Click(*game);
  EXPECT_EQ(game->s.ChosenFrameTime, 30);
}

TEST_F(DriverTest, RestartRequestBeginsANewPassAtOnce) {
  probe.limit = 8;
  probe.onFrame = [&](Game& g) {
    if (probe.frameNos.size() == 3) {
      g.s.RestartRequested = 1;
      // A score is present when the restart comes, yet no record window may open, since a restart
      // skips the decisions made at the end of a pass.
      g.world.Score = 99;
    }
  };
  Button4Click(*game);
  EXPECT_EQ(probe.passes, 2);
  // Index 3 is the fourth frame overall and the first of the second pass.
  EXPECT_EQ(probe.frameNos[3], -49);
  EXPECT_EQ(game.launcher.recordWindowCount, 0);
}

TEST_F(DriverTest, DrawRateIsZeroWhenNoTimeWasMeasured) {
  // The virtual clock stands still at frame time 0; the pass reset adds 500 ms
  // to the start tick, so the span wraps around and the rate comes out 0 too.
  Button4Click(*game);
  // A span of -500 ms reads as 4294966796 when unsigned, far too long for five frames to amount to
  // one per second.
  EXPECT_EQ(game->s.DrawRate, 0);
  EXPECT_EQ(game.launcher.drawRateText, "描写速度 0/秒");
}

TEST_F(DriverTest, CursorIsHiddenDuringThePlayWhateverItsNesting) {
  // The cursor is shown while its count is 0 or more, so a single hide from 3 would leave it
  // visible; the play has to bring the count below 0.
  game.host.cursorCount = 3;
  int countDuringPlay = 0;
  probe.onFrame = [&](Game&) { countDuringPlay = game.host.cursorCount; };
  Button4Click(*game);
  EXPECT_LT(countDuringPlay, 0);
  EXPECT_GE(game.host.cursorCount, 0);
}

TEST_F(DriverTest, PassEndDecidesBetweenNewPassEndOfPlayAndRecordWindow) {
  struct Case {
    const char* name;
    int32_t score, replay, invincible, resultDone;
    int passes, recordWindows;
  };
  // Fifth place stands at 2, so a score of 5 is a record and 1 is not. A replay or an invincible
  // craft ends the play without the record window. For a low score ResultDone decides: 1 ends the
  // play and 0 begins another pass.
  const Case cases[] = {
      {"record score", 5, 0, 0, 1, 1, 1},
      {"record score in a replay", 5, 1, 0, 1, 1, 0},
      {"record score while invincible", 5, 0, 1, 1, 1, 0},
      {"low score, fire on the result screen", 1, 0, 0, 0, 3, 0},
      {"low score, result screen ran out", 1, 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    FrameProbe p;
    // A pass here lasts two frames, -49 and -48, so six frames allow three passes before the probe
    // stops the play. That is where the 3 in the fire case comes from.
    p.limit = 6;
    p.onFrame = [&](Game& g) {
      if (g.s.FrameNo != -48) return;
      g.world.Score = c.score;
      g.s.Invincible = c.invincible;
      g.s.ResultDone = c.resultDone;
      // Ends the pass from inside, as if it had run its course, so the test need not play through
      // to the result screen.
      g.driver.LoopEnded = true;
    };
    t->observer = &p;
    t->s.StartupDone = 1;
    t->records.FifthPlaceScore = 2;
    t->s.ReplayMode = c.replay;
    Button4Click(*t);
    EXPECT_EQ(p.passes, c.passes) << c.name;
    EXPECT_EQ(t.launcher.recordWindowCount, c.recordWindows) << c.name;
    EXPECT_EQ(t->s.ReplayMode, 0) << c.name;
  }
}

TEST_F(DriverTest, SameStartGivesTheSameFrames) {
  auto run = [](std::vector<uint64_t>& hashes) {
    TestGame t;
    FrameProbe p;
    p.limit = 30;
    p.onFrame = [&](Game& g) {
      uint64_t h = 1469598103934665603ull;
      // Folds the back buffer into one number that depends on the values and on their order, so
      // thirty screens can be compared without being kept.
      for (uint8_t b : g.display.BackBuffer) h = (h ^ b) * 1099511628211ull;
      hashes.push_back(h);
    };
    t->observer = &p;
    t->s.StartupDone = 1;
    Button4Click(*t);
  };
  std::vector<uint64_t> first, second;
  // Both runs build their own game, so nothing can carry over from the first to the second.
  run(first);
  run(second);
  ASSERT_EQ(first.size(), 30u);
  EXPECT_EQ(first, second);
}

// Every field of a group of plain numbers set to a value no start value has.
template <typename Group>
void Scribble(PlayState& s) {
  static_assert(std::is_trivially_copyable_v<Group>);
  // The cast to the group's base part limits the write to that group's bytes and leaves the rest
  // of the play state alone. Writing raw bytes is allowed only for trivially copyable types, hence
  // the assertion.
  std::memset(static_cast<void*>(static_cast<Group*>(&s)), 0x55, sizeof(Group));
}

// Spoils the groups of the play state on the third frame, asks for a restart, and looks at the
// state as the second pass begins. The pass and input groups must be back at their start values,
// while the program and option groups must still hold the spoilt ones.
TEST_F(DriverTest, PassResetGivesThePassItsStartValuesAndLeavesTheOtherGroups) {
  ProgramState program;
  PlayOptions options;
  PlayState atSecondPass;
  probe.limit = 100;
  probe.onFrame = [&](Game& g) {
    if (probe.frameNos.size() != 3) return;
    Scribble<ProgramState>(g.s);
    Scribble<PlayOptions>(g.s);
    Scribble<PassState>(g.s);
    // The frame still waits its frame time and the pause after this point.
    g.s.FrameTime = 0;
    // Binding to the base part makes the assignment below replace the input group alone. It sets
    // StopPlay together with RestartRequested, and the second pass is expected all the same.
    LiveInput& input = g.s;
    input = {.HeldLeft = 1,
             .HeldRight = 1,
             .HeldUp = 1,
             .HeldDown = 1,
             .HeldFire = 1,
             .StickX = 7,
             .StickY = 7,
             .StickButtons = 1,
             .MoveCodeX = 4,
             .MoveCodeY = 8,
             .FireRequest = 1,
             .RestartRequested = 1,
             .StopPlay = true,
             .PauseEnd = 1};
    // Copies just the program part, and the next line just the options, to compare with after the
    // reset.
    program = g.s;
    options = g.s;
  };
  // Wraps the probe so that the state can be copied at the start of the second pass, after the
  // reset and before a frame of that pass has changed anything.
  struct : FrameObserver {
    FrameProbe* frames = nullptr;
    PlayState* seen = nullptr;
    void PassStarted(Game& g) override {
      frames->PassStarted(g);
      if (frames->passes == 1) return;
      if (frames->passes == 2) *seen = g.s;
      // The play ends here, whatever the reset left of the restart request.
      g.s.RestartRequested = 0;
      g.s.StopPlay = true;
    }
    void FramePresented(Game& g) override { frames->FramePresented(g); }
  } secondPass;
  secondPass.frames = &probe;
  secondPass.seen = &atSecondPass;
  game->observer = &secondPass;
  Button4Click(*game);
  ASSERT_EQ(probe.passes, 2);
  PassState fresh;
  // The frame time is the one pass value not taken from the defaults: the reset copies it from the
  // chosen frame time, which holds the spoilt value here.
  fresh.FrameTime = options.ChosenFrameTime;
  EXPECT_TRUE(static_cast<const PassState&>(atSecondPass) == fresh);
  EXPECT_TRUE(static_cast<const LiveInput&>(atSecondPass) == LiveInput{});
  EXPECT_TRUE(static_cast<const ProgramState&>(atSecondPass) == program);
  EXPECT_TRUE(static_cast<const PlayOptions&>(atSecondPass) == options);
}

}  // namespace
