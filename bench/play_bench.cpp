#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>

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
  if (chdir(TESSARA_GAME_DIR) != 0) {
    state.SkipWithError("game folder missing");
    return;
  }
  auto g = std::make_unique<Game>();
  HeadlessHost host;
  HeadlessLauncher launcher;
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  FrameLimit limit;
  limit.limit = state.range(0);
  g->host = &host;
  g->launcher = &launcher;
  g->observer = &limit;
  g->s.StartupDone = 1;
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
