// The 8-bit BMP reader: the input is the sheet picture "kesiki.bmp", loaded the
// way a play loads it; then rectangles of the sheet (chosen by the input's last
// bytes) are drawn with Blit and StretchBlit under a clip rectangle.
#include <fuzzer/FuzzedDataProvider.h>

#include "display/display.h"
#include "fuzz_support.h"

namespace {

// Every drawing call may change the back buffer inside the clip rectangle
// (and the scratch sheet), nothing else.
void RequireDrawnInsideClip(const Display& before, const Display& after) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= after.ClipLeft && x <= after.ClipRight && y >= after.ClipTop &&
                          y <= after.ClipBottom;
      const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
      if (!inside) Require(before.BackBuffer[at] == after.BackBuffer[at]);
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
  InitDisplay(g);
  if (!SurvivesFatalEnd(game, [&] { LoadSheet(g, 3, "kesiki.bmp", 0, 0, 640, 480); })) return 0;

  FuzzedDataProvider tail(data, size);
  g.display.BackBuffer.fill(7);
  SetClip(g, tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490),
          tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490));
  static Display* const before = new Display();
  *before = g.display;
  for (int i = 0; i < 4 && tail.remaining_bytes() > 0; ++i) {
    const int x = tail.ConsumeIntegral<int16_t>(), y = tail.ConsumeIntegral<int16_t>();
    const int l = tail.ConsumeIntegral<int16_t>(), t = tail.ConsumeIntegral<int16_t>();
    const int r = tail.ConsumeIntegral<int16_t>(), b = tail.ConsumeIntegral<int16_t>();
    if (tail.ConsumeBool()) {
      Blit(g, 3, x, y, l, t, r, b, tail.ConsumeBool() ? kBlitKeyed : kBlitOpaque);
    } else {
      StretchBlit(g, 3, x, y, l, t, r, b, tail.ConsumeIntegralInRange(-5, 400),
                  tail.ConsumeIntegralInRange(-5, 400));
    }
  }
  RequireDrawnInsideClip(*before, g.display);
  return 0;
}
