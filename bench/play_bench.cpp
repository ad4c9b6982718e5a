#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "game/game.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "replay_host/headless_host.h"

namespace {

// Ends each play after a fixed number of frames of the frame loop.
struct FrameLimit : FrameObserver {
  long limit = 0;
  long frames = 0;
  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    if (++frames >= limit) g.s.StopPlay = true;
  }
};

// Frames per second of a whole headless play at frame time 0, from the
// opening on; compare with BM_FrameFloor, the least a frame can cost.
void BM_HeadlessPlay(benchmark::State& state) {
  FrameLimit limit;
  limit.limit = state.range(0);
  BenchGame bench;
  if (!bench.Prepare(state, limit)) return;
  Game* g = bench.g.get();
  long total = 0;
  for (auto _ : state) {
    limit.frames = 0;
    Button4Click(*g);
    total += limit.frames;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessPlay)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
