#pragma once

#include <memory>
#include <string>

#include "game/game.h"
#include "replay_host/headless_host.h"

// A replay of a trace file on a game of its own, without a window: the
// fastest speed, the easy box as asked, the game's folders as the caller's
// game has them.
struct ReplayRun {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  HeadlessHost host;
  HeadlessLauncher launcher;

  ReplayRun(const std::string& programDir, const std::string& dataDir, bool practice);
  // False with a message when the file is no whole trace.
  bool Load(const std::string& traceFile, std::string& error);
  // Replays the loaded trace to its end (or until the observer stops it).
  void Run();
};
