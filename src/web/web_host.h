#pragma once

#include <functional>

#include "ports/joystick.h"
#include "ports/presenter.h"
#include "replay_host/headless_host.h"

struct Game;

// The page as the game's host. Its clock is the page's frame clock: real
// time (from requestAnimationFrame) flows into it only while the game waits,
// up to the moment it waits for, so that a paced play runs at its frame time
// on average whatever the display's refresh rate, without drift and without
// busy waiting. Waits and message boxes suspend the core and give the page
// back to the browser until they are over. The cursor is a headless host's:
// the page has no cursor of the game's to move.
class WebHost : public HeadlessHost {
 public:
  explicit WebHost(Game& g) : g_(g) {}

  void ProcessMessages() override;
  void WaitForEvents(int maxMs) override;
  uint32_t GetTickCount() override;
  void Sleep(int ms) override { WaitForEvents(ms); }
  void MessageBox(const std::string& text, const std::string& caption) override;
  [[noreturn]] void EndProcess(int exitCode) override;

  // Runs after every message pump (the launcher's close and code box
  // checks), after the player's keys and onPump's (a key script's).
  std::function<void()> afterPump;

 private:
  Game& g_;
};

// The canvas of the page.
class WebPresenter : public Presenter {
 public:
  void Present(const uint8_t* pixels, const PaletteEntry* palette) override;
};

// The Gamepad API's first pads as the game's sticks.
class WebJoystick : public Joystick {
 public:
  bool ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) override;
  uint32_t TakeButtonPresses(int n) override;
};
