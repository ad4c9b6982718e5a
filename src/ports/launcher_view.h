#pragma once

#include <string>

#include "ports/launcher_window.h"

// The launcher window between plays, as the launcher's start-up, timers and
// buttons drive it. The Qt window shows it; a run without a window has
// nothing to show and ignores it.
class LauncherView : public LauncherWindow {
 public:
  // Puts the craft picture just left of its panel, centres the window and
  // shows it; the music starts loading once it is on screen.
  virtual void ShowLauncher() = 0;
  // Lets the window handle whatever is pending, its first paint among it.
  virtual void PumpMessages() = 0;
  // The play window's own settings, read after the option boxes'.
  virtual void LoadWindowSettings() = 0;
  // The warning about missing sound: a beep, the message, a repaint.
  virtual void WarnWithoutSound(const std::string& text) = 0;
  // Starts the one-second timer whose end ends the start-up.
  virtual void StartStartUpTimer() = 0;
  virtual void EnableStartButton() = 0;
  // A failure to take the focus is ignored.
  virtual void FocusStartButton() = 0;
  // Starts the slide of the craft picture, one step every 10 ms.
  virtual void StartSlide() = 0;
  // The " やさしい設定 " label over the scene picture.
  virtual void ShowEasyLabel(bool shown) = 0;
  // Closes the window (when a close asked for during a play can happen).
  virtual void Close() = 0;
};
