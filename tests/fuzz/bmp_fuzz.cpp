// The 8-bit BMP reader: the input is the sheet picture "kesiki.bmp", loaded the
// way a play loads it; then rectangles of the sheet (chosen by the input's last
// bytes) are drawn with Blit and StretchBlit under a clip rectangle.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "display/display.h"
#include "fuzz_support.h"

namespace {

constexpr uint8_t kBackground = 7;

// Every drawing call may change the back buffer inside the clip rectangle
// (and the scratch sheet), nothing else: the back buffer keeps its background
// outside it, the loaded sheet its picture, the others stay empty as the
// display was opened.
void RequireDrawnInsideClip(const Display& after, const PixelPlane& loaded) {
  // Row by row over the parts left and right of the clip: a compare per pixel
  // would cost more than the drawing itself.
  static const std::array<uint8_t, kScreenWidth> background = [] {
    std::array<uint8_t, kScreenWidth> row;
    row.fill(kBackground);
    return row;
  }();
  const auto untouched = [&](int y, int from, int to) {
    if (from >= to) return true;
    const size_t at = static_cast<size_t>(y) * kScreenWidth + from;
    return std::memcmp(&after.BackBuffer[at], &background[from], to - from) == 0;
  };
  const int left = std::clamp(after.ClipLeft, 0, kScreenWidth);
  const int right = std::clamp(after.ClipRight + 1, left, kScreenWidth);
  for (int y = 0; y < kScreenHeight; ++y) {
    if (y < after.ClipTop || y > after.ClipBottom) {
      Require(untouched(y, 0, kScreenWidth));
    } else {
      Require(untouched(y, 0, left) && untouched(y, right, kScreenWidth));
    }
  }
  static const PixelPlane empty{};
  for (int sheet = 1; sheet < kSheetCount; ++sheet) {
    Require(after.Sheets[sheet - 1] == (sheet == 3 ? loaded : empty));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("kesiki.bmp", data, size);
  FuzzGame game(GameUse::Play);
  Game& g = *game;
  InitDisplay(g.display, g);
  if (!SurvivesFatalEnd(game, [&] { LoadSheet(g.display, g, 3, "kesiki.bmp", 0, 0, 640, 480); }))
    return 0;

  FuzzedDataProvider tail(data, size);
  g.display.BackBuffer.fill(kBackground);
  SetClip(g.display, tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490),
          tail.ConsumeIntegralInRange(-10, 650), tail.ConsumeIntegralInRange(-10, 490));
  static PixelPlane* const loaded = new PixelPlane();
  *loaded = g.display.Sheets[2];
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
  RequireDrawnInsideClip(g.display, *loaded);
  return 0;
}
