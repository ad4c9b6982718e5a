#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "replay_host/headless_host.h"
#include "support/written_files.h"

// A game wired to headless platform pieces, as every core test needs it.
struct TestGame {
  TestGame();
  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }

  std::unique_ptr<Game> game;
  HeadlessHost host{true};
  HeadlessLauncher launcher;
};

// The enemy shots in flight.
int ActiveEnemyShots(const Game& g);

// Path of a file in the built game folder.
std::string GameFile(const std::string& name);
// A fresh empty folder for a test's own files; removed by the OS temp cleanup.
std::string MakeTempDir();
// Whole contents of a file, empty when it cannot be read.
std::vector<unsigned char> ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);

// A shell command run to its end: its standard output and how it ended.
struct CommandResult {
  bool exited = false;  // false: killed by a signal, or never started
  int status = -1;
  std::string out;
};
CommandResult RunCommand(const std::string& command);
// Runs `holds` in a child process with half a gigabyte more address space
// than it starts with and ten seconds, so that a reader without limits fails the test instead of
// the machine: true when it returned true in time.
bool HoldsInBoundedChild(const std::function<bool()>& holds);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// Sets an environment variable for the life of the object and puts the old
// value (or its absence) back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};
