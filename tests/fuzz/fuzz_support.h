#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "ports/page_opener.h"
#include "replay_host/headless_host.h"
#include "support/frame_limit.h"

// What a target's input may reach of the game. The display's two and a half
// megabytes and the polar tables are put back only for the targets that use
// them: for the others, copying them would cost more than the input itself.
enum class GameUse {
  Files,   // reads and writes files and records
  Screen,  // opens and presents the display too, but loads no sheet
  Play,    // loads sheets, draws or plays
};

// The game of one fuzz input, wired to headless pieces. It is the same game
// every time, with every part the input may reach put back as a freshly built
// game has it once the input is done, so that no input sees what an earlier
// one left. With TESSARA_FUZZ_CHECK_RESET set in the environment, the parts
// that were not put back are compared with a fresh game's, and a difference
// stops the fuzzer. Only one lives at a time.
struct FuzzGame {
  explicit FuzzGame(GameUse use = GameUse::Files);
  ~FuzzGame();
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;
  Game& operator*() { return game; }
  Game* operator->() { return &game; }

  Game& game;
  HeadlessHost host{true};
  HeadlessLauncher launcher;

 private:
  GameUse use_;
};

// Once per process: a private game folder holding a copy of every file of the
// built one, made the working directory and removed at exit. Returns its path.
const std::string& EnterFuzzFolder();

// Writes the input as `name` in the fuzz folder (or a folder under it).
void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);

// A desktop that takes every ranking page without showing it.
class NoDesktop : public PageOpener {
 public:
  bool OpenPage(const std::string&) override { return true; }
};

// Runs a step that may end the game (the process). Returns false when it
// did. The fatal end (status 1) must have shown the player its message; the
// other ends are chosen ones: the emergency exit chord (0) and a key script
// that runs out inside a pause (2, told on standard error).
template <class Step>
bool SurvivesFatalEnd(FuzzGame& game, Step&& step) {
  try {
    step();
    return true;
  } catch (const ProcessEnded& ended) {
    if (ended.exitCode == 1 && game.host.messages.empty()) __builtin_trap();
    if (ended.exitCode < 0 || ended.exitCode > 2) __builtin_trap();
    return false;
  }
}

// Stops the fuzzer on a broken promise of the code under test.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// One play through the start handler at frame time 0, ended after `frames`
// presented frames. False when the game ended through its fatal path.
bool PlayFrames(FuzzGame& game, long frames);
