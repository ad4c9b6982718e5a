// The launcher's two replay buttons on one game that has played before: the
// replayed pass follows the trace's block checkpoint for checkpoint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "headless/key_script.h"
#include "launcher/replay_buttons.h"
#include "play/driver.h"
#include "play/trace_save.h"
#include "records/replay_check.h"
#include "records/trace_file.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace {

class ReplayButtonsExactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    // Traces are written into the working folder; the data is read from the game's.
    ASSERT_EQ(chdir(MakeTempDir().c_str()), 0);
    g.records.DataDir = TESSARA_GAME_DIR;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
    g.s.StartupDone = 1;
    LoadStageScript(g.world, g);
  }
  void TearDown() override {
    game.host.onPump = nullptr;
    ASSERT_EQ(chdir(oldDir_), 0);
  }

  // One live play of a key script.
  void PlayKeys(const std::string& script) {
    std::istringstream in(script);
    std::string error;
    auto keys = ParseKeyScript(in, error);
    ASSERT_TRUE(keys) << error;
    KeyScriptFeeder feeder(g, std::move(*keys), true);
    game.host.onPump = [&] { feeder.Pump(); };
    Button4Click(g);
    game.host.onPump = nullptr;
  }

  void ExpectReplayFollowsTheBlock() {
    ASSERT_TRUE(g.replay.channels);
    std::string difference;
    EXPECT_TRUE(CompareReplay(*g.replay.channels, g.replay.current, difference)) << difference;
    EXPECT_EQ(g.replay.current.frames, g.replay.channels->frames);
  }

  TestGame game;
  Game& g = *game;
  char oldDir_[4096] = {};
};

TEST_F(ReplayButtonsExactTest, BothButtonsReplayARecordedPassAfterOtherPlays) {
  PlayKeys(
      "-45 down m shift ctrl\n50 down right\n52 down z\n80 up z\n90 up right\n"
      "100 down up\n130 up up\n600 down escape\n");
  SaveTrace(g);  // tr.dat: the pass just played, with its block
  PlayKeys("-40 down p shift ctrl\n60 down down\n61 down space\n90 up space\n300 down escape\n");
  PlayKeys("45 down left\n46 down x\n200 down escape\n");

  ReplayFirstPlace(g, [&] { Button4Click(g); });
  ExpectReplayFollowsTheBlock();
  EXPECT_EQ(g.s.SkipIntro, 1);  // the player's own switch is back after the replay

  g.records.RewardUnlocked = 1;
  g.records.TraceFileName = "tr.dat";
  OpenReward(
      g,
      [] {
        return ChooserAnswer{true, false};
      },
      [&] { Button4Click(g); });
  ExpectReplayFollowsTheBlock();
}

}  // namespace
