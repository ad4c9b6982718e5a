#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "headless/key_script.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "support/test_support.h"
#include "world/boss.h"
#include "world/stage_script.h"

namespace {

using SourceRect = std::tuple<int, int, int, int, int>;  // sheet, left, top, right, bottom

// Watches the clearing run: the phases as they follow each other, the boss,
// the fireworks, and every picture drawn.
struct RunWatcher : FrameObserver, BlitProbe {
  void PassStarted(Game&) override { ++passes; }
  void FramePresented(Game& g) override {
    const int32_t phase = g.world.Phase;
    if (!phases.empty() && phases.back() == phase) return;
    phases.push_back(phase);
    if (phase == 3) bossGone = !AnyBossPartAlive(g);
    if (phase == 5) {
      fireworks += ActiveEnemyShots(g);
    }
  }
  void Blitted(int sheet, int left, int top, int right, int bottom) override {
    drawn.insert({sheet, left, top, right, bottom});
  }
  static bool AnyBossPartAlive(const Game& g) {
    for (const Enemy& e : g.world.enemies.Slot) {
      if ((e.Kind == kBossHead || e.Kind == kBossMiddle || e.Kind == kBossBody) &&
          e.State < kEnemyAliveBelow)
        return true;
    }
    return false;
  }

  int passes = 0;
  std::vector<int32_t> phases;
  bool bossGone = false;
  int fireworks = 0;
  std::set<SourceRect> drawn;
};

// One play of the committed key script, as `tessara --headless --keys` runs it.
class ClearingRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new Run;
    std::string error;
    auto keys =
        LoadKeyScript(std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys", error);
    ASSERT_TRUE(keys) << error;
    KeyScriptFeeder feeder(*run->game, std::move(*keys));
    Game& g = *run->game;
    run->game.launcher.SetChecked(LauncherControl::RadioButton4, true);
    run->game.host.onPump = [&] { feeder.Pump(); };
    g.observer = &run->watcher;
    g.display.Probe = &run->watcher;
    g.s.StartupDone = 1;
    LoadStageScript(g.world, g);
    Button4Click(g);
    g.display.Probe = nullptr;
    g.observer = nullptr;
    run->game.host.onPump = nullptr;
  }
  static void TearDownTestSuite() {
    delete run;
    run = nullptr;
  }

  struct Run {
    TestGame game;
    RunWatcher watcher;
  };
  static Run* run;
};

ClearingRunTest::Run* ClearingRunTest::run = nullptr;

TEST_F(ClearingRunTest, KeyScriptClearsTheStageThroughEveryPhase) {
  const RunWatcher& w = run->watcher;
  EXPECT_EQ(w.phases, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(w.bossGone);
  EXPECT_EQ(w.passes, 1);
  EXPECT_GT(run->game->world.Score, 100);
  EXPECT_EQ(run->game->s.ResultDone, 1);
  EXPECT_GE(w.fireworks, 36);
  EXPECT_TRUE(run->game->s.StopPlay);  // invincible: the play counts as aborted
  EXPECT_EQ(run->game.launcher.recordWindowCount, 0);
}

// Pixels that are not the colour key within the rectangle's part of the sheet.
int ArtIn(const Display& d, const SourceRect& r) {
  const auto& [sheet, left, top, right, bottom] = r;
  const PixelPlane& plane = d.Sheets[static_cast<size_t>(sheet - 1)];
  int art = 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, kScreenHeight - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, kScreenWidth - 1); ++x) {
      art += plane[static_cast<size_t>(y * kScreenWidth + x)] != 0;
    }
  }
  return art;
}

// Tiles of one picture: the caption's pieces side by side, the bands of a waving
// picture one under the other. Such a picture may have empty tiles, not be empty.
bool SameTiledPicture(const SourceRect& a, const SourceRect& b) {
  const auto& [sa, la, ta, ra, ba] = a;
  const auto& [sb, lb, tb, rb, bb] = b;
  if (sa != sb) return false;
  const bool stacked = la == lb && ra == rb && tb <= ba + 1 && ta <= bb + 1;
  const bool sideBySide = ta == tb && ba == bb && lb <= ra + 1 && la <= rb + 1;
  return stacked || sideBySide;
}

TEST_F(ClearingRunTest, EveryPictureDrawnHoldsArtInTheGeneratedSheets) {
  const Display& d = run->game->display;
  std::vector<SourceRect> rects;
  for (const SourceRect& r : run->watcher.drawn) {
    if (std::get<0>(r) != kScratchSheet) rects.push_back(r);  // the logo's scaled copy
  }
  ASSERT_GT(rects.size(), 100u);
  // Groups of tiles, by repeated merging of neighbours.
  std::vector<size_t> group(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) group[i] = i;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        if (group[i] != group[j] && SameTiledPicture(rects[i], rects[j])) {
          const size_t from = std::max(group[i], group[j]), to = std::min(group[i], group[j]);
          for (size_t& gr : group) gr = gr == from ? to : gr;
          merged = true;
        }
      }
    }
  }
  std::vector<int> art(rects.size(), 0);
  for (size_t i = 0; i < rects.size(); ++i) {
    const int sheet = std::get<0>(rects[i]);
    ASSERT_TRUE(sheet >= 1 && sheet <= 6) << sheet;
    art[group[i]] += ArtIn(d, rects[i]);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    const auto& [sheet, left, top, right, bottom] = rects[i];
    EXPECT_GT(art[group[i]], 0) << "sheet " << sheet << " (" << left << ", " << top << ", " << right
                                << ", " << bottom << ")";
  }
}

}  // namespace
