#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "game/game.h"
#include "play/driver.h"
#include "play/training.h"
#include "ports/frame_observer.h"
#include "world/stage_script.h"

namespace {

// An invincible flight tapping fire, so the field fills with enemies and shots.
struct BusyFlight : FrameObserver {
  long limit = 0;
  long frames = 0;
  void PassStarted(Game& g) override { g.s.Invincible = 1; }
  void FramePresented(Game& g) override {
    g.s.HeldFire = (g.s.FrameNo / 3) % 2;
    if (++frames >= limit) g.s.StopPlay = true;
  }
};

// A training play that keeps every frame for rewinding: the frame rate with
// the snapshots taken, and what the kept frames hold once the window is full
// (per frame, and per second at the standard 45 ms frame time).
void BM_TrainingKeep(benchmark::State& state) {
  BusyFlight flight;
  flight.limit = state.range(0);
  BenchGame bench;
  if (!bench.Prepare(state, flight)) return;
  Game* g = bench.g.get();
  LoadStageScript(g->world, *g);
  long total = 0;
  double keptBytes = 0, keptFrames = 0;
  for (auto _ : state) {
    Training training;
    g->training = &training;
    flight.frames = 0;
    Button4Click(*g);
    total += flight.frames;
    keptBytes = static_cast<double>(training.KeptBytes());
    keptFrames = static_cast<double>(training.KeptFrames());
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  state.counters["kept_frames"] = keptFrames;
  state.counters["kept_MB"] = keptBytes / 1e6;
  state.counters["bytes_per_frame"] = keptBytes / keptFrames;
  state.counters["MB_per_second_45ms"] = keptBytes / keptFrames * (1000.0 / 45) / 1e6;
}
BENCHMARK(BM_TrainingKeep)->Arg(1000)->Arg(2500)->Unit(benchmark::kMillisecond);

}  // namespace
