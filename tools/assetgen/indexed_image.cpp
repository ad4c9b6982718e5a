/*
 * Intersects pixel rectangles and stamps sprites; Set drops pixels that fall outside the target.
 */
#include "indexed_image.h"

#include <algorithm>

// Disjoint inputs give an inverted rectangle, which Empty() reports.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

void Stamp(IndexedImage& target, const IndexedImage& sprite, int x, int y) {
  for (int sy = 0; sy < sprite.Height; ++sy) {
    for (int sx = 0; sx < sprite.Width; ++sx) {
      const uint8_t c = sprite.Pixels[sy * sprite.Width + sx];
      if (c != 0) target.Set(x + sx, y + sy, c);
    }
  }
}
