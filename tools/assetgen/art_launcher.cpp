// The launcher's pictures: the title, a scene of the game, and the craft that slides in.
#include <algorithm>

#include "art.h"
#include "caption_art.h"
#include "craft_model.h"
#include "raster.h"
#include "rect_catalogue.h"
#include "screen_composer.h"

namespace {

void Title(IndexedImage& s) {
  // Night sky fading into the dawn, a few stars, the craft's trail and the name.
  for (int y = 0; y < s.Height; ++y) {
    const float t = static_cast<float>(y) / (s.Height - 1);
    for (int x = 0; x < s.Width; ++x) s.Set(x, y, ramp::kNavy.At(0.05f + 0.6f * t));
  }
  for (int i = 0; i < 40; ++i) {
    const int x = static_cast<int>(Hash01(i, 81) * s.Width),
              y = static_cast<int>(Hash01(i, 82) * 30);
    s.Set(x, y, i % 5 == 0 ? 255 : ramp::kIce.At(0.6f));
  }
  for (int x = 0; x < 120; ++x) {
    const int y = 40 - x / 12;
    s.Set(x, y, ramp::kCyan.At(0.3f + x / 200.0f));
    s.Set(x, y + 1, ramp::kCyan.At(0.2f + x / 240.0f));
  }
  IndexedImage name(s.Width - 20, s.Height - 2);
  const CaptionStyle style{ramp::kIce, 1.0f, 0.25f, 1, ramp::kNavy.First, ramp::kGold.At(0.8f)};
  LetterCaption(name, "Tessara", style, 1);
  Stamp(s, name, 20, 1);
}

void Scene(IndexedImage& s) {
  // A moment of the first section, cut from a play screen drawn from the sheets.
  ScreenComposer screen;
  screen.Backdrop(0);
  screen.BlitNamed(3, "cloud 13", 260, 292);
  screen.BlitNamed(3, "far 4", 60, 372);
  screen.BlitNamed(3, "tree 2", 130, 390);
  screen.BlitNamed(3, "tree 2", 318, 396);
  screen.BlitNamed(3, "tower 3", 236, 352);
  screen.BlitNamed(2, "craft 3", 122, 328);
  screen.BlitNamed(2, "shot 1", 196, 344);
  screen.BlitNamed(2, "shot 2", 262, 344);
  screen.BlitNamed(5, "k1 f1", 292, 296);
  screen.BlitNamed(5, "k2 f1", 300, 384);
  screen.BlitNamed(5, "shot1 f1", 276, 372);
  screen.BlitNamed(5, "fan f1", 262, 318);
  screen.BlitNamed(2, "blast 2", 196, 286);
  screen.BlitNamed(3, "front 1", 40, 436);
  const IndexedImage shot = screen.Screen();
  for (int y = 0; y < s.Height; ++y) {
    for (int x = 0; x < s.Width; ++x) s.Set(x, y, shot.At(x + 100, y + 290));
  }
}

}  // namespace

void PaintLauncher(IndexedImage& s, int picture) {
  if (picture == 8) {
    Title(s);
  } else if (picture == 9) {
    Scene(s);
  } else {
    const Pose pose{-30, 6, -18, 58, 0.3f};
    RenderMesh(s, PlayerCraftMesh(), pose, FitScale(PlayerCraftMesh(), pose, s.Width, s.Height, 1),
               ramp::kGrey.First);
  }
}
