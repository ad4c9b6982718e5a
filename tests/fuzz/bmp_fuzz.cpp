// The 8-bit BMP reader: the input is the sheet picture "kesiki.bmp", loaded the
// way a play loads it; then rectangles of the sheet (chosen by the input's last
// bytes) are drawn with Blit and StretchBlit under a clip rectangle.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>

#include "display/display.h"
#include "fuzz_support.h"

namespace {

// Every drawing call may change the back buffer inside the clip rectangle
// (and the scratch sheet), nothing else.
void RequireDrawnInsideClip(const Display& before, const Display& after) {
  // Row by row over the parts left and right of the clip: a compare per pixel
  // would cost more than the drawing itself.
  const auto same = [&](int y, int from, int to) {
    if (from >= to) return true;
    const size_t at = static_cast<size_t>(y) * kScreenWidth + from;
    return std::memcmp(&before.BackBuffer[at], &after.BackBuffer[at], to - from) == 0;
  };
  const int left = std::clamp(after.ClipLeft, 0, kScreenWidth);
  const int right = std::clamp(after.ClipRight + 1, left, kScreenWidth);
  for (int y = 0; y < kScreenHeight; ++y) {
    if (y < after.ClipTop || y > after.ClipBottom) {
      Require(same(y, 0, kScreenWidth));
    } else {
      Require(same(y, 0, left) && same(y, right, kScreenWidth));
    }
  }
  for (int sheet = 0; sheet < kSheetCount - 1; ++sheet) {
    Require(before.Sheets[sheet] == after.Sheets[sheet]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("kesiki.bmp", data, size);
  FuzzGame game;
  Game& g = *game;
  InitDisplay(g.display, g);
  if (!SurvivesFatalEnd(game, [&] { LoadSheet(g.display, g, 3, "kesiki.bmp", 0, 0, 640, 480); }))
    return 0;

  FuzzedDataProvider tail(data, size);
  g.display.BackBuffer.fill(7);
  SetClip(g.display, tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490),
          tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490));
  static Display* const before = new Display();
  *before = g.display;
  for (int i = 0; i < 4 && tail.remaining_bytes() > 0; ++i) {
    const int x = tail.ConsumeIntegral<int16_t>(), y = tail.ConsumeIntegral<int16_t>();
    const int l = tail.ConsumeIntegral<int16_t>(), t = tail.ConsumeIntegral<int16_t>();
    const int r = tail.ConsumeIntegral<int16_t>(), b = tail.ConsumeIntegral<int16_t>();
    if (tail.ConsumeBool()) {
      Blit(g.display, 3, x, y, l, t, r, b, tail.ConsumeBool() ? kBlitKeyed : kBlitOpaque);
    } else {
      StretchBlit(g.display, 3, x, y, l, t, r, b, tail.ConsumeIntegralInRange(-5, 400),
                  tail.ConsumeIntegralInRange(-5, 400));
    }
  }
  RequireDrawnInsideClip(*before, g.display);
  return 0;
}
