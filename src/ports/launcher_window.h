#pragma once

#include <string>

#include "ports/launcher_controls.h"

// The launcher window as the start handler drives it around a play. The Qt
// front end and the headless runner implement it.
class LauncherWindow : public LauncherControls {
 public:
  // Saves the bounds, stops the craft-picture timer, turns borderless,
  // hides the text window, the panel, the pictures and the start button,
  // goes black and covers the screen.
  virtual void EnterPlayWindow() = 0;
  // Sizes the play window once the display is open.
  virtual void SizePlayWindow(int width, int height) = 0;
  // Shows the start button and the panel again, window state normal, button-face colour.
  virtual void LeavePlayWindow() = 0;
  virtual void ShowDrawRate(const std::string& text) = 0;
  // Runs the record window modally.
  virtual void ShowRecordWindow() = 0;
  // Shows the hidden code box and gives it the focus.
  virtual void ShowCodeBox() = 0;
  // Slides the craft picture in again, restores the bounds and the border.
  virtual void RestoreLauncher() = 0;
};
