#include "display/display.h"

namespace {

bool InsideSheet(int left, int top, int right, int bottom) {
  return left >= 0 && top >= 0 && right < kScreenWidth && bottom < kScreenHeight;
}

}  // namespace

// Scales the source rectangle into the scratch sheet (nearest neighbour, 7-bit
// fixed-point steps) and draws it colour-keyed. A zoom that leaves the scaled
// picture empty or larger than the screen, or a source rectangle off the sheet,
// draws nothing.
void StretchBlit(Display& d, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight,
                 int srcBottom, int zoomX, int zoomY) {
  if (sheet < 1 || sheet > 6 || zoomX <= 0 || zoomY <= 0) return;
  if (!InsideSheet(srcLeft, srcTop, srcRight, srcBottom)) return;
  const int64_t spanX = srcRight - srcLeft, spanY = srcBottom - srcTop;
  // w and h are the last column and row of the scaled picture.
  const int64_t w = spanX * 100 / zoomX, h = spanY * 100 / zoomY;
  if (w <= 0 || h <= 0 || w > kScreenWidth - 1 || h > kScreenHeight - 1) return;
  const int64_t stepX = spanX * 128 / w, stepY = spanY * 128 / h;

  const PixelPlane& src = *SheetPlane(d, sheet);
  PixelPlane& scratch = *SheetPlane(d, kScratchSheet);
  for (int64_t j = 0; j <= h; ++j) {
    const int64_t from = (srcTop + j * stepY / 128) * kScreenWidth + srcLeft;
    uint8_t* to = scratch.data() + j * kScreenWidth;
    for (int64_t i = 0; i <= w; ++i) to[i] = src[from + i * stepX / 128];
  }
  Blit(d, kScratchSheet, x, y, 0, 0, static_cast<int>(w), static_cast<int>(h), kBlitKeyed);
}
