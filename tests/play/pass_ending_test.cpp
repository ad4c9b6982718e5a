/*
 * Plays whole passes with nobody steering and checks what the screen and the enemy shots look like
 * when phase 5, the result screen, begins. An observer opens a record at each pass start and fills
 * it from the presented frames, while the host's pump callback reads those records and the game
 * state to decide when to press a key. Play() wires both up and runs the game inside Button4Click,
 * so the tests read the records once it has returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "play/driver.h"
#include "play/key_handlers.h"
#include "ports/frame_observer.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace {

// Notes, for each pass, how its ending looked on the frame the result screen began.
struct EndingWatcher : FrameObserver {
  struct Pass {
    std::vector<int32_t> phases;
    // -1 remains if the pass never reaches phase 5, which keeps that apart from a count of 0.
    int fireworks = -1;
    bool captionComplete = false;
  };
  void PassStarted(Game&) override { passes.emplace_back(); }
  void FramePresented(Game& g) override {
    Pass& p = passes.back();
    // Only changes of phase are kept: frames in phases 0, 0, 4, 4, 5, 5 leave {0, 4, 5}. The shots
    // and the caption are therefore read once, on the first frame of phase 5.
    if (!p.phases.empty() && p.phases.back() == g.world.Phase) return;
    p.phases.push_back(g.world.Phase);
    if (g.world.Phase != 5) return;
    p.fireworks = ActiveEnemyShots(g);
    p.captionComplete = CaptionOnScreen(g.display);
  }
  // The caption of sheet 4 at (220, 200) over the black wipe, pixel for pixel.
  static bool CaptionOnScreen(const Display& d) {
    const PixelPlane& font = d.Sheets[3];
    for (int y = 0; y < 56; ++y) {
      for (int x = 0; x < 248; ++x) {
        if (d.BackBuffer[(200 + y) * kScreenWidth + 220 + x] !=
            font[(273 + y) * kScreenWidth + 6 + x])
          return false;
      }
    }
    return true;
  }
  std::vector<Pass> passes;
};

class PassEndingTest : public ::testing::Test {
 protected:
  // Plays without touching the controls, so the craft is lost; fire is pressed
  // once the score has come to rest, and Escape ends any later pass.
  void Play() {
    Game& g = *game;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
    g.s.StartupDone = 1;
    g.observer = &watcher;
    LoadStageScript(g.world, g);
    game.host.onPump = [&] {
      int key = 0;
      // The pump runs again before the second pass begins, so firePressed keeps the space key to a
      // single press.
      if (watcher.passes.size() == 1 && g.world.Phase == 5 && g.s.ScoreX == 260 && !firePressed) {
        firePressed = true;
        key = kVkSpace;
      } else if (watcher.passes.size() == 2 && g.s.FrameNo == 0) {
        key = kVkEscape;
      }
      if (key != 0) FormKeyDown(g, key, kNoShift);
    };
    Button4Click(g);
  }
  bool firePressed = false;
  EndingWatcher watcher;
  TestGame game;
};

TEST_F(PassEndingTest, LostCraftShowsTheClosingCaptionWithoutFireworks) {
  Play();
  ASSERT_GE(watcher.passes.size(), 1u);
  const EndingWatcher::Pass& first = watcher.passes[0];
  EXPECT_EQ(first.phases, (std::vector<int32_t>{0, 4, 5}));
  EXPECT_TRUE(first.captionComplete);
  EXPECT_EQ(first.fireworks, 0);
}

TEST_F(PassEndingTest, FireOnTheResultScreenStartsANewPassOrEndsThePlayForARecord) {
  struct Case {
    int32_t fifthPlace;
    size_t passes;
    int recordWindows;
  };
  // A fifth place of 0 is not beaten, so fire opens a second pass, which Escape ends. A fifth
  // place of -1 is beaten, so the play ends after one pass and a record window opens.
  for (const Case c : {Case{0, 2, 0}, Case{-1, 1, 1}}) {
    // Both cases share one fixture, so what the first left behind must go before passes and
    // windows are counted again.
    watcher.passes.clear();
    firePressed = false;
    game.launcher.recordWindowCount = 0;
    game->records.FifthPlaceScore = c.fifthPlace;
    Play();
    EXPECT_TRUE(firePressed);
    EXPECT_EQ(watcher.passes.size(), c.passes) << c.fifthPlace;
    EXPECT_EQ(watcher.passes[0].phases.back(), 5);
    EXPECT_EQ(game.launcher.recordWindowCount, c.recordWindows) << c.fifthPlace;
  }
}

}  // namespace
