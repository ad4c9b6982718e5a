/*
 * Paints the six sheets once per run, copies them into a private game, and lets that game draw
 * into its back buffer, which Screen copies out as a picture. The drawing calls share one play
 * state and one back buffer, so each paints over what earlier calls left. A backdrop therefore has
 * to come before the sprites meant to stand on it.
 */
#include "screen_composer.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "play/backdrop.h"
#include "play/scenery.h"
#include "rect_catalogue.h"
#include "sheet_composer.h"
#include "world/polar_tables.h"

namespace {

// Painted once per run: every composer starts from the same six sheets.
const std::array<IndexedImage, 6>& PaintedSheets() {
  static const std::array<IndexedImage, 6> sheets = [] {
    std::array<IndexedImage, 6> all;
    for (int id = 1; id <= 6; ++id) all[id - 1] = ComposeSheet(*FindSheet(id));
    return all;
  }();
  return sheets;
}

}  // namespace

ScreenComposer::ScreenComposer() : game_(std::make_unique<Game>()) {
  Game& g = *game_;
  for (int id = 1; id <= 6; ++id) {
    const IndexedImage& picture = PaintedSheets()[id - 1];
    PixelPlane& plane = *SheetPlane(g.display, id);
    // Rows lie kScreenWidth apart in the plane whatever the picture's own width, so the pixel at
    // (5, 2) lands at 2 * kScreenWidth + 5.
    for (int y = 0; y < std::min(kScreenHeight, picture.Height); ++y) {
      for (int x = 0; x < picture.Width; ++x) plane[y * kScreenWidth + x] = picture.At(x, y);
    }
  }
  BuildPolarTables(g.world);
  SetClip(g.display, 0, 0, 639, 479);
  g.s.FrameNo = 100;
}

ScreenComposer::~ScreenComposer() = default;

void ScreenComposer::BlitNamed(int sheet, std::string_view name, int x, int y) {
  const PixelRect& r = FindRect(sheet, name).Rect;
  Blit(game_->display, sheet, x, y, r.Left, r.Top, r.Right, r.Bottom, 1);
}

void ScreenComposer::Backdrop(int depthOffset) {
  PlayState& s = game_->s;
  const int32_t section = s.Section;
  s.Section = 0;  // no descent while drawing a still
  s.DepthOffset = depthOffset;
  DrawBackdrop(*game_);
  s.Section = section;
}

void ScreenComposer::RunScenery(int fromFrame, int toFrame) {
  Game& g = *game_;
  PlayState& s = g.s;
  for (int f = fromFrame; f < toFrame; ++f) {
    s.FrameNo = f;
    if (++s.Cycle2 > 2) s.Cycle2 = 1;
    // The last test that holds wins: with Section1Frame at 1000, frame 1401 passes the first two
    // and gets section 2.
    if (f > s.Section1Frame) s.Section = 1;
    if (f > s.Section1Frame + 400) s.Section = 2;
    if (f > s.Section3Frame) s.Section = 3;
    DrawBackdrop(g);
    DrawScenery(g, 1);
    DrawScenery(g, 2);
  }
  s.FrameNo = toFrame;
  if (++s.Cycle2 > 2) s.Cycle2 = 1;
}

IndexedImage ScreenComposer::Screen() const {
  IndexedImage image(kScreenWidth, kScreenHeight);
  std::copy(game_->display.BackBuffer.begin(), game_->display.BackBuffer.end(),
            image.Pixels.begin());
  return image;
}
