#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "headless/headless_host.h"
#include "ports/page_opener.h"
#include "support/frame_limit.h"

// A fresh game wired to headless pieces, one per fuzz input. The game is
// built anew in the same storage every time: a new allocation of its
// megabytes for each input would cost more than most inputs themselves.
// Only one lives at a time.
struct FuzzGame {
  FuzzGame();
  Game& operator*() { return game; }
  Game* operator->() { return &game; }

  Game& game;
  HeadlessHost host{true};
  HeadlessLauncher launcher;
};

// Once per process: a private game folder holding a copy of every file of the
// built one, made the working directory and removed at exit. Returns its path.
const std::string& EnterFuzzFolder();

// Writes the input as `name` in the fuzz folder (or a folder under it).
void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);

// Puts the built game folder's own copy of `name` back in the fuzz folder.
void RestoreGameFile(const std::string& name);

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
