#include "play/craft_drawing.h"

#include <algorithm>

#include "display/display.h"
#include "display/frame_tables.h"
#include "game/game.h"
#include "world/sparks.h"

namespace {

constexpr int kCraftSheet = 2;
constexpr int kWhite = 255;
constexpr int kDark = 11;
constexpr int kBlack = 0;
constexpr int32_t kCurtainStep = 10;

// Low flight over the water of section 2 throws up spray below the craft.
void SprayLowFlight(Game& g) {
  const PlayState& s = g.s;
  constexpr int32_t kSprayHeights[] = {410, 420, 430};
  for (int i = 0; i < 3; ++i) {
    if (s.CraftY > kSprayHeights[i]) SpawnSparks(g.world, s.CraftX + s.CraftY - 405 - i, 470, 1, 4);
  }
}

}  // namespace

void DrawCraft(Game& g) {
  const PlayState& s = g.s;
  const FrameRow& row = g.frames.CraftFrames[std::clamp(s.TiltFrame, 1, 7)];
  DrawFrame(g.display, kCraftSheet, row, s.CraftX + row.DestX, s.CraftY + row.DestY);
}

// Three white frames, then seven of colour 11. With flashes reduced, the
// white comes once and the rest is the later colour.
void DrawLossFlash(Game& g) {
  const int32_t frame = g.s.BlastFrameA;
  const int32_t lastWhite = g.display.ReduceFlashes ? 0 : 2;
  if (frame >= 0 && frame <= lastWhite) FlashScreen(g.display, kWhite);
  if (frame > lastWhite && frame <= 9) FlashScreen(g.display, kDark);
}

void DrawCraftStep(Game& g) {
  if (g.s.FrameNo < 41 || g.s.Dying != 0) return;
  DrawCraft(g);
  if (g.s.Section == 2) SprayLowFlight(g);
}

void DrawCurtain(Game& g) {
  PlayState& s = g.s;
  if (s.BlastFrameA <= 50) return;
  // The bars grow 10 pixels a call; from zero they meet at 240 after 24 calls.
  s.CurtainHeight += kCurtainStep;
  FillBox(g.display, 0, 0, 639, s.CurtainHeight, kBlack);
  FillBox(g.display, 0, 480 - s.CurtainHeight, 639, 480, kBlack);
}
