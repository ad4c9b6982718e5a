/*
 * Draws the score, the section caption with its progress bar, and the blinking replay caption from
 * the play state. The caption's slide is stepped by the drawing itself, 10 pixels a call, so it
 * moves only while the section display is called with the full background on.
 */
#include "play/status_display.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/game.h"

namespace {

constexpr int32_t kProgressMax = 246;

// The caption slides out, changes, and slides back, 50 frames before sections 2 and 3.
void SlideCaption(PlayState& s) {
  if (s.FrameNo == 1150 || s.FrameNo == 2230) s.CaptionSlide = 1;
  if (s.CaptionSlide == 1) {
    s.CaptionOffset += 10;
    // First true at offset 290, after 29 steps, when the caption is past the 640-pixel width and
    // can change unseen. The way back starts in the same call, so that frame is drawn at 280.
    if (s.CaptionOffset + 360 > 640) {
      s.CaptionSlide = 2;
      ++s.SectionCaption;
    }
  }
  if (s.CaptionSlide == 2) {
    s.CaptionOffset -= 10;
    if (s.CaptionOffset < 0) {
      s.CaptionSlide = 0;
      s.CaptionOffset = 0;
    }
  }
}

struct SectionCaption {
  int x;
  SheetRect picture;
};

// The captions of sections 1..3 on sheet 6, each with its screen x before sliding.
constexpr std::array<SectionCaption, 3> kSectionCaptions{{
    {435, {450, 27, 600, 62}},
    {450, {450, 69, 600, 104}},
    {435, {450, 111, 600, 146}},
}};

void DrawSectionCaption(Game& g) {
  const PlayState& s = g.s;
  // Keeps the index below inside the table; any other section number draws no caption.
  if (s.SectionCaption < 1 || s.SectionCaption > static_cast<int32_t>(kSectionCaptions.size()))
    return;
  const SectionCaption& c = kSectionCaptions[static_cast<size_t>(s.SectionCaption - 1)];
  BlitKeyed(g.display, 6, c.x + s.CaptionOffset, 1, c.picture);
}

void DrawProgressBar(Game& g) {
  const int32_t width = g.s.ProgressWidth;
  FillBox(g.display, 378, 38, 628, 48, 4);
  FillBox(g.display, 379, 39, 627, 47, 201);
  FillBox(g.display, 459, 39, 533, 47, 254);
  // Overlaps the field before it by a few pixels, so it must be filled later. The bar, filled
  // last, reaches 380 + 80 = 460 at frame 1201 and 532 at 2281, near the fields' edges.
  FillBox(g.display, 531, 39, 627, 47, 240);
  FillBox(g.display, 380, 40, 380 + width, 46, 249);
}

}  // namespace

void DrawScore(Game& g) {
  if (g.s.ShowScore == 1) DrawFontNumber(g.display, 10, 4, g.world.Score, 4);
}

void DrawSectionDisplay(Game& g) {
  PlayState& s = g.s;
  if (s.FullBackground != 1) return;
  SlideCaption(s);
  // Before frame 0 the slide state still advances, but nothing is drawn and the width never turns
  // negative.
  if (s.FrameNo < 0) return;
  DrawSectionCaption(g);
  s.ProgressWidth = std::min(s.FrameNo / 15, kProgressMax);
  DrawProgressBar(g);
}

void DrawReplayCaption(Game& g) {
  const PlayState& s = g.s;
  if (s.ReplayMode != 1) return;
  SetClip(g.display, 0, 0, 639, 479);
  // The remainder is negative before frame 0, hence abs: frame -49 gives 9 and shows the caption,
  // frames 0 to 3 hide it.
  if (std::abs(s.FrameNo % 20) > 3 && s.ReplayCaptionShown == 1) {
    Blit(g.display, 4, 20, 420, 327, 360, 486, 409, kBlitKeyed);
  }
}
