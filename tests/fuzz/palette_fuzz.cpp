// The palette file "pal256.pal": opened as a play opens the display, then a
// frame whose first pixels hold every palette index is presented and those
// pixels are turned into colour pixels (the rest of the frame would only
// repeat them).
#include <array>
#include <numeric>

#include "display/display.h"
#include "display/frame_output.h"
#include "fuzz_support.h"

namespace {

class RgbPresenter : public Presenter {
 public:
  void Present(const uint8_t* pixels, const PaletteEntry* palette) override {
    ConvertToRgb32(pixels, palette, rgb.data(), rgb.size());
    ++count;
  }
  std::array<uint32_t, 256> rgb{};
  int count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("pal256.pal", data, size);
  FuzzGame game(GameUse::Screen);
  Game& g = *game;
  RgbPresenter screen;
  g.display.Screen = &screen;
  if (!SurvivesFatalEnd(game, [&] { InitDisplay(g.display, g); })) return 0;
  std::iota(g.display.BackBuffer.begin(), g.display.BackBuffer.begin() + 256, 0);
  PresentFrame(g.display);
  Require(screen.count == 1);
  // Each colour comes from its own three bytes (red, blue, green), zero past the end.
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = g.display.PaletteEntries[i];
    auto byteAt = [&](size_t at) { return at < size && at < 768 ? data[at] : 0; };
    Require(e.red == byteAt(3 * i) && e.blue == byteAt(3 * i + 1) && e.green == byteAt(3 * i + 2));
    Require(screen.rgb[i] ==
            (0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue));
  }
  return 0;
}
