/*
 * Draws the start of a pass: sparks on black, a sky window growing over them, the craft flying in
 * and the title logo. The steps share the frame number and the window edges in the play state. The
 * black fill has to come before the window is filled, or it would cover the sky, and the window
 * has to grow before it serves as the clip.
 */
#include "play/opening.h"

#include <algorithm>
#include <cstdlib>

#include "display/frame_tables.h"
#include "game/game.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kOpeningEnd = 40;
constexpr int kSkyColour = 252;
constexpr int32_t kLogoGone = 2000;

const FrameRow& FlyInRow(const Game& g, int32_t row) {
  return g.frames.FlyInFrames[static_cast<size_t>(std::clamp(row, 1, kFlyInFrameCount))].Frame;
}

}  // namespace

void DrawWarpParticles(Game& g) {
  if (g.s.FrameNo >= kOpeningEnd) return;
  FillBox(g.display, 0, 0, 639, 479, 0);
  UpdateSparks(g.world, g, 0);
}

void GrowOpeningWindow(Game& g) {
  PlayState& s = g.s;
  if (s.FrameNo < 0 || s.FrameNo >= kOpeningEnd) return;
  // Up to frame 3 the window gains 10 pixels on the left and right and 5 at the top and bottom;
  // from frame 4 it gains 20 and 10.
  s.IntroWindowStep = s.FrameNo > 3 ? 10 : 5;
  s.IntroLeft = std::clamp(s.IntroLeft - 2 * s.IntroWindowStep, 0, 639);
  s.IntroRight = std::clamp(s.IntroRight + 2 * s.IntroWindowStep, 0, 639);
  s.IntroTop = std::clamp(s.IntroTop - s.IntroWindowStep, 0, 479);
  s.IntroBottom = std::clamp(s.IntroBottom + s.IntroWindowStep, 0, 479);
  FillBox(g.display, s.IntroLeft, s.IntroTop, s.IntroRight, s.IntroBottom, kSkyColour);
}

void ClipToOpeningWindow(Game& g) {
  const PlayState& s = g.s;
  if (s.FrameNo < kOpeningEnd)
    SetClip(g.display, s.IntroLeft, s.IntroTop, s.IntroRight, s.IntroBottom);
}

void FlyIn(Game& g) {
  PlayState& s = g.s;
  if (s.FrameNo > kOpeningEnd) return;
  if (s.FrameNo <= 10) {
    // The first picture slides in from the right, 3 pixels a frame.
    const FrameRow& row = FlyInRow(g, 1);
    // The offset is 18 pixels at frame 4 and 0 at frame 10, where the start sound plays.
    DrawFrame(g.display, 1, row, row.DestX + std::abs(s.FrameNo - 10) * 3, row.DestY);
    if (s.FrameNo == 10) PlayEffect(g, g.sound.SndStart);
    return;
  }
  // Frame 11 shows row 1 once more and frame 40 asks for row 30.
  const FrameRow& row = FlyInRow(g, s.FrameNo - 10);
  DrawFrame(g.display, s.FrameNo <= 27 ? 1 : 2, row, row.DestX, row.DestY);
  if (s.FrameNo >= 28) {
    s.CraftX = row.DestX;
    s.CraftY = row.DestY;
  }
}

void DrawOpeningLogo(Game& g) {
  PlayState& s = g.s;
  if (s.FrameNo <= 32 || s.LogoScale >= kLogoGone) return;
  StretchBlit(g.display, 4, 240 + s.LogoShift, s.LogoY, 211, 90, 406, 146, s.LogoScale,
              s.LogoScale);
  if (s.LogoY < 200) {
    s.LogoY = std::min(s.LogoY + s.LogoFall, 200);
    if (s.Cycle2 == 1 && s.LogoFall > 2) --s.LogoFall;
  }
  if (s.FrameNo >= 56) {
    // The step itself grows by 3 a frame, so the scale speeds up towards kLogoGone, where drawing
    // stops.
    s.LogoScale += s.LogoShrinkStep;
    s.LogoShrinkStep += 3;
    s.LogoShift += 3;
  }
}
