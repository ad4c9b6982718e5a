#pragma once

#include <array>
#include <string_view>

#include "indexed_image.h"

// A 640x480 screen drawn like the game draws its frames: colour-keyed copies from the sprite
// sheets and clipped solid fills, for review pictures and the launcher's scene picture.
class ScreenComposer {
 public:
  ScreenComposer();

  void Blit(int sheet, int x, int y, const PixelRect& source);
  void BlitNamed(int sheet, std::string_view name, int x, int y);
  void FillBox(int x1, int y1, int x2, int y2, uint8_t index);
  // The play's horizontal backdrop bands, risen by the given depth offset.
  void Backdrop(int depthOffset);
  // The 28 rows of the scenery sheet's surface strip, scrolled as on the given frame.
  void SurfaceStrip(int frame, int drop);

  const IndexedImage& Screen() const { return screen_; }
  const IndexedImage& Sheet(int sheet) const { return sheets_[sheet - 1]; }

 private:
  std::array<IndexedImage, 6> sheets_;
  IndexedImage screen_{640, 480};
};
