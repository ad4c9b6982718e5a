#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "display/frame_output.h"
#include "play/game.h"

namespace {

std::unique_ptr<Game> GameWithSheets() {
  auto g = std::make_unique<Game>();
  for (PixelPlane& sheet : g->display.Sheets)
    for (int i = 0; i < kScreenPixels; ++i) sheet[i] = static_cast<uint8_t>(i % 7);
  return g;
}

// The least any frame costs: clearing the whole screen and turning it into RGB for the window.
void BM_FrameFloor(benchmark::State& state) {
  auto g = GameWithSheets();
  std::vector<uint32_t> rgb(kScreenPixels);
  int colour = 0;
  for (auto _ : state) {
    FillBox(*g, 0, 0, 639, 479, ++colour & 0xFF);
    ConvertToRgb32(g->display.BackBuffer.data(), g->display.PaletteEntries.data(), rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_FrameFloor);

// The level craft (60 x 23, colour-keyed), the most common sprite of a frame.
void BM_BlitCraftSprite(benchmark::State& state) {
  auto g = GameWithSheets();
  int x = 0;
  for (auto _ : state) {
    Blit(*g, 2, 100 + (++x & 63), 200, 385, 154, 444, 176, kBlitKeyed);
    benchmark::DoNotOptimize(g->display.BackBuffer.data());
  }
}
BENCHMARK(BM_BlitCraftSprite);

void BM_FrameHash(benchmark::State& state) {
  auto g = GameWithSheets();
  for (auto _ : state) benchmark::DoNotOptimize(FrameHash(g->display));
}
BENCHMARK(BM_FrameHash);

}  // namespace
