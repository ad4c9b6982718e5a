#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>

#include "game/game.h"
#include "ports/frame_observer.h"
#include "replay_host/headless_host.h"

// A game in the built game folder, at frame time 0, its frames watched by
// `observer`; false (the benchmark skipped) when the folder is missing.
struct BenchGame {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  HeadlessHost host;
  HeadlessLauncher launcher;

  bool Prepare(benchmark::State& state, FrameObserver& observer) {
    if (chdir(TESSARA_GAME_DIR) != 0) {
      state.SkipWithError("game folder missing");
      return false;
    }
    launcher.SetChecked(LauncherControl::RadioButton4, true);
    g->host = &host;
    g->launcher = &launcher;
    g->observer = &observer;
    g->s.StartupDone = 1;
    return true;
  }
};
