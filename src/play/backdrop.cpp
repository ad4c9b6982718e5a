#include "play/backdrop.h"

#include <algorithm>

#include "game/game.h"

namespace {

struct Band {
  int top, bottom, colour;
};

// Sky, shore and the deepening sea, before the descent shifts them up.
constexpr Band kBands[] = {
    {0, 270, 252},   {271, 309, 211}, {310, 349, 217},  {350, 399, 223}, {400, 479, 229},
    {479, 559, 224}, {559, 639, 225}, {639, 719, 226},  {719, 799, 227}, {799, 879, 228},
    {879, 959, 148}, {959, 1039, 68}, {1039, 1519, 28},
};

constexpr int32_t kDescentDepth = 800;

void DrawBands(Game& g, int32_t depth) {
  bool first = true;
  for (const Band& b : kBands) {
    // The sky band keeps its top edge at the top of the screen.
    FillBox(g.display, 0, first ? 0 : b.top - depth, 639, b.bottom - depth, b.colour);
    first = false;
  }
}

// Speeds up for 64 frames, then slows to a pixel a frame, and stops 800 pixels down.
void Descend(PlayState& s) {
  s.DepthOffset += s.DepthSpeed / 8;
  ++s.DepthCount;
  if (s.DepthCount < 65) {
    ++s.DepthSpeed;
  } else {
    s.DepthSpeed = std::max(s.DepthSpeed - 1, 8);
  }
  s.DepthOffset = std::min(s.DepthOffset, kDescentDepth);
}

}  // namespace

void DrawBackdrop(Game& g) {
  PlayState& s = g.s;
  if (s.FrameNo <= 10) return;
  DrawBands(g, s.DepthOffset);
  if (s.ShowSwatch == 1) {
    FillBox(g.display, 0, 0, 100, 100, s.SwatchColour);
    DrawFontNumber(g.display, 0, 100, s.SwatchColour, 3);
  }
  if (s.Section == 3) Descend(s);
}
