#include "play/hit_cells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "display/palette_png.h"
#include "play/craft_hits.h"
#include "play/driver.h"
#include "play/training.h"
#include "ports/frame_observer.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace {

struct CapturedScreen : Presenter {
  PixelPlane shown{};
  void Present(const uint8_t* pixels, const PaletteEntry*) override {
    std::memcpy(shown.data(), pixels, shown.size());
  }
};

enum class Outline { None, Craft, Danger };

// Which marked 8x8 cell's outline the pixel lies on, if any.
Outline OutlineAt(const Game& g, int x, int y) {
  if (x % 8 != 0 && x % 8 != 7 && y % 8 != 0 && y % 8 != 7) return Outline::None;
  const int64_t cell = PixelCell(x, y);
  bool craft = false;
  ForEachCraftCell(g.s, [&](int64_t c) { craft = craft || c == cell; });
  if (craft) return Outline::Craft;
  return g.world.shots.DangerGrid.At(cell) != 0 ? Outline::Danger : Outline::None;
}

// Checks every frame of an invincible flight with the hit cells shown.
struct HitCellProbe : FrameObserver {
  CapturedScreen* screen = nullptr;
  long frames = 0;
  long framesWithDanger = 0;
  long strayPixels = 0;
  long outlinedPixels = 0;
  bool saved = false;

  void PassStarted(Game& g) override { g.s.Invincible = 1; }
  void FramePresented(Game& g) override {
    long danger = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const int i = y * kScreenWidth + x;
        if (screen->shown[i] == g.display.BackBuffer[i]) continue;
        const Outline on = OutlineAt(g, x, y);
        if (on == Outline::None) ++strayPixels;
        if (on == Outline::Danger) ++danger;
        if (on != Outline::None) ++outlinedPixels;
      }
    }
    if (danger > 0) ++framesWithDanger;
    if (danger > 300 && !saved) SaveForReview(g);
    // Taps fire from where the craft flies in, so the enemies come and shoot.
    g.s.HeldFire = (g.s.FrameNo / 3) % 2;
    if (++frames >= 1250) g.s.StopPlay = true;
  }
  // A picture of the hit cells for people to look at, when asked for.
  void SaveForReview(const Game& g) {
    saved = true;
    const char* dir = std::getenv("TESSARA_REVIEW_DIR");
    if (!dir) return;
    WritePalettePng(std::string(dir) + "/hit_cells.png", screen->shown.data(),
                    g.display.PaletteEntries.data());
  }
};

// An invincible flight of 1250 frames, the hit cells shown or not, checked at every frame.
void FlyChecked(bool showHits, HitCellProbe& probe) {
  TestGame game;
  CapturedScreen screen;
  probe.screen = &screen;
  Training training;
  if (showHits) training.KeyDown(kVkH, kNoShift);
  game->training = &training;
  game->observer = &probe;
  game->display.Screen = &screen;
  game->s.StartupDone = 1;
  game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  LoadStageScript(game->world, *game);
  Button4Click(*game);
}

TEST(HitCells, AreOutlinedOnTheScreenOnlyAndOnlyWhereTheCellsAreMarked) {
  HitCellProbe probe;
  FlyChecked(true, probe);
  EXPECT_EQ(probe.frames, 1250);
  EXPECT_EQ(probe.strayPixels, 0);
  EXPECT_GT(probe.framesWithDanger, 50);
}

TEST(HitCells, WithoutTheToggleTheScreenShowsTheFrameAsDrawn) {
  HitCellProbe probe;
  FlyChecked(false, probe);
  EXPECT_EQ(probe.frames, 1250);
  EXPECT_EQ(probe.outlinedPixels + probe.strayPixels, 0);
}

}  // namespace
