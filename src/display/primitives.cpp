#include <algorithm>
#include <cstring>

#include "display/display.h"
#include "display/pixel_kernels.h"

namespace {

// Keeps a clip edge on the screen, so no primitive can write outside the back buffer.
int32_t OnScreen(int v, int last) {
  return std::clamp(v, 0, last);
}

// Unlike std::clamp, defined for a clip set right to left (lo above hi): it gives hi.
int64_t ClampInto(int64_t v, int64_t lo, int64_t hi) {
  return std::min(std::max(v, lo), hi);
}

void CopyRect(const PixelPlane& src, int64_t left, int64_t top, int64_t right, int64_t bottom,
              PixelPlane& dst, int64_t x, int64_t y, bool keyed) {
  const auto width = static_cast<size_t>(right - left);
  const uint8_t* from = src.data() + top * kScreenWidth + left;
  uint8_t* to = dst.data() + y * kScreenWidth + x;
  const auto rows = static_cast<size_t>(bottom - top);
  if (keyed) return ActiveKernels().CopyKeyed(from, to, width, rows, kScreenWidth);
  for (size_t row = 0; row < rows; ++row, from += kScreenWidth, to += kScreenWidth) {
    std::memcpy(to, from, width);
  }
}

}  // namespace

void SetClip(Display& d, int left, int top, int right, int bottom) {
  d.ClipLeft = OnScreen(left, kScreenWidth - 1);
  d.ClipTop = OnScreen(top, kScreenHeight - 1);
  d.ClipRight = OnScreen(right, kScreenWidth - 1);
  d.ClipBottom = OnScreen(bottom, kScreenHeight - 1);
}

void Blit(Display& d, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom,
          int blitMode) {
  if (d.Probe) d.Probe->Blitted(sheet, srcLeft, srcTop, srcRight, srcBottom);
  const PixelPlane* plane = SheetPlane(d, sheet);
  if (!plane || (blitMode != kBlitKeyed && blitMode != kBlitOpaque)) return;
  int64_t dx = x, dy = y, l = srcLeft, t = srcTop;
  int64_t r = int64_t{srcRight} + 1, b = int64_t{srcBottom} + 1;
  // Clip against the clip rectangle, each edge using what the previous one left.
  if (dx < d.ClipLeft) {
    l += d.ClipLeft - dx;
    dx = d.ClipLeft;
  }
  if (dx + (r - l) - 1 > d.ClipRight) r = l + (d.ClipRight - dx + 1);
  if (dy < d.ClipTop) {
    t += d.ClipTop - dy;
    dy = d.ClipTop;
  }
  if (dy + (b - t) - 1 > d.ClipBottom) b = t + (d.ClipBottom - dy + 1);
  // Then against the sheet itself, so that no rectangle reads outside it.
  if (l < 0) {
    dx -= l;
    l = 0;
  }
  if (t < 0) {
    dy -= t;
    t = 0;
  }
  r = std::min<int64_t>(r, kScreenWidth);
  b = std::min<int64_t>(b, kScreenHeight);
  if (r <= l || b <= t) return;
  CopyRect(*plane, l, t, r, b, d.BackBuffer, dx, dy, blitMode == kBlitKeyed);
}

void BlitKeyed(Display& d, int sheet, int x, int y, const SheetRect& r) {
  Blit(d, sheet, x, y, r.Left, r.Top, r.Right, r.Bottom, kBlitKeyed);
}

void FillBox(Display& d, int x1, int y1, int x2, int y2, int index) {
  if ((x1 < d.ClipLeft && x2 < d.ClipLeft) || (x1 > d.ClipRight && x2 > d.ClipRight) ||
      (y1 < d.ClipTop && y2 < d.ClipTop) || (y1 > d.ClipBottom && y2 > d.ClipBottom))
    return;
  const int64_t left = ClampInto(x1, d.ClipLeft, d.ClipRight);
  const int64_t right = ClampInto(x2, d.ClipLeft, d.ClipRight);
  const int64_t top = ClampInto(y1, d.ClipTop, d.ClipBottom);
  const int64_t bottom = ClampInto(y2, d.ClipTop, d.ClipBottom);
  // The corners are not reordered: a box given right to left or bottom up is empty.
  if (right < left || bottom < top) return;
  const auto colour = static_cast<uint8_t>(index);
  uint8_t* first = d.BackBuffer.data() + top * kScreenWidth + left;
  const auto width = static_cast<size_t>(right - left + 1);
  // Boxes as wide as the screen are one run of bytes: the scenery bands.
  if (width == kScreenWidth) {
    std::memset(first, colour, width * static_cast<size_t>(bottom - top + 1));
    return;
  }
  for (int64_t row = top; row <= bottom; ++row, first += kScreenWidth) {
    std::memset(first, colour, width);
  }
}
