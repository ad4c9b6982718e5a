#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "display/frame_output.h"
#include "display/pixel_kernels.h"
#include "game/game.h"

namespace {

constexpr PixelPath kPaths[] = {PixelPath::Portable, PixelPath::Sse2, PixelPath::Avx2,
                                PixelPath::Avx512};
const char* const kPathNames[] = {"portable", "sse2", "avx2", "avx512"};

// Switches to the path given as argument `arg` until the benchmark ends;
// false, after skipping, when the processor lacks it.
bool TakePath(benchmark::State& state, int arg) {
  const auto path = static_cast<size_t>(state.range(arg));
  if (!UsePixelPath(kPaths[path])) {
    state.SkipWithError("this processor lacks the path");
    return false;
  }
  state.SetLabel(kPathNames[path]);
  return true;
}

void EveryPath(benchmark::internal::Benchmark* b) {
  for (int path = 0; path < 4; ++path) b->Arg(path);
}

// Sprite sheets are about one third transparent, in no pattern a branch could learn.
std::unique_ptr<Game> GameWithSprites() {
  auto g = std::make_unique<Game>();
  std::mt19937 random(7);
  for (PixelPlane& sheet : g->display.Sheets)
    for (uint8_t& p : sheet) p = random() % 3 == 0 ? 0 : static_cast<uint8_t>(1 + random() % 255);
  return g;
}

// Sprites the game draws: an enemy shot, a spark, a player shot, the level
// craft, a large enemy, a row of the ground strip and the front hedge.
constexpr int kSpriteSizes[][2] = {{14, 15}, {25, 25}, {38, 18}, {60, 23},
                                   {64, 64}, {640, 1}, {510, 57}};

void SpritesOnEveryPath(benchmark::internal::Benchmark* b) {
  for (const auto& size : kSpriteSizes)
    for (int path = 0; path < 4; ++path) b->Args({size[0], size[1], path});
}

void Sprites(benchmark::internal::Benchmark* b) {
  for (const auto& size : kSpriteSizes) b->Args({size[0], size[1]});
}

// The least any frame costs: clearing the whole screen and turning it into RGB for the window.
void BM_FrameFloor(benchmark::State& state) {
  if (!TakePath(state, 0)) return;
  auto g = GameWithSprites();
  std::vector<uint32_t> rgb(kScreenPixels);
  int colour = 0;
  for (auto _ : state) {
    FillBox(g->display, 0, 0, 639, 479, ++colour & 0xFF);
    ConvertToRgb32(g->display.BackBuffer.data(), g->display.PaletteEntries.data(), rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
  UsePixelPath(BestPixelPath());
}
BENCHMARK(BM_FrameFloor)->Apply(EveryPath);

// The conversion alone, of a frame of mixed indexes.
void BM_ConvertToRgb32(benchmark::State& state) {
  if (!TakePath(state, 0)) return;
  auto g = GameWithSprites();
  std::vector<uint32_t> rgb(kScreenPixels);
  for (auto _ : state) {
    ConvertToRgb32(g->display.Sheets[0].data(), g->display.PaletteEntries.data(), rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenPixels);
  UsePixelPath(BestPixelPath());
}
BENCHMARK(BM_ConvertToRgb32)->Apply(EveryPath);

// What the conversion is measured against: memcpy of its output, a frame of RGB.
void BM_MemcpyRgbFrame(benchmark::State& state) {
  std::vector<uint32_t> from(kScreenPixels, 0xFF102030u), to(kScreenPixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenPixels);
}
BENCHMARK(BM_MemcpyRgbFrame);

// The keyed blit of one sprite, in bytes of its rectangle a second.
void BM_KeyedBlit(benchmark::State& state) {
  if (!TakePath(state, 2)) return;
  auto g = GameWithSprites();
  const auto w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  int x = 0;
  for (auto _ : state) {
    Blit(g->display, 2, ++x & 63, 100, 0, 200, w - 1, 200 + h - 1, kBlitKeyed);
    benchmark::DoNotOptimize(g->display.BackBuffer.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h);
  UsePixelPath(BestPixelPath());
}
BENCHMARK(BM_KeyedBlit)->Apply(SpritesOnEveryPath);

// What the keyed blit is measured against: memcpy of the same rows.
void BM_MemcpyRows(benchmark::State& state) {
  auto g = GameWithSprites();
  const auto w = static_cast<size_t>(state.range(0));
  const auto h = static_cast<int>(state.range(1));
  int x = 0;
  for (auto _ : state) {
    const uint8_t* from = g->display.Sheets[1].data() + 200 * kScreenWidth;
    uint8_t* to = g->display.BackBuffer.data() + 100 * kScreenWidth + (++x & 63);
    for (int row = 0; row < h; ++row, from += kScreenWidth, to += kScreenWidth) {
      std::memcpy(to, from, w);
    }
    benchmark::DoNotOptimize(g->display.BackBuffer.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(w) * h);
}
BENCHMARK(BM_MemcpyRows)->Apply(Sprites);

// The level craft (60 x 23, colour-keyed), the most common sprite of a frame.
void BM_BlitCraftSprite(benchmark::State& state) {
  auto g = GameWithSprites();
  int x = 0;
  for (auto _ : state) {
    Blit(g->display, 2, 100 + (++x & 63), 200, 385, 154, 444, 176, kBlitKeyed);
    benchmark::DoNotOptimize(g->display.BackBuffer.data());
  }
}
BENCHMARK(BM_BlitCraftSprite);

void BM_FrameHash(benchmark::State& state) {
  auto g = GameWithSprites();
  for (auto _ : state) benchmark::DoNotOptimize(FrameHash(g->display));
}
BENCHMARK(BM_FrameHash);

}  // namespace
