#pragma once

#include <cstdint>
#include <string>

// What the game core needs of the machine it runs on. The Qt front end and the
// headless runner implement these; the core never talks to a window system.

// The launcher's option boxes, as the start handler and the settings file see them.
enum class LauncherControl {
  CheckBox1,  // joystick
  CheckBox2,  // simplified scenery (hidden)
  CheckBox3,  // score display (hidden, stored only)
  CheckBox4,  // easy setting
  CheckBox5,  // display surfaces in video memory (hidden)
  CheckBox6,  // background music off (hidden)
  RadioButton1,
  RadioButton2,
  RadioButton3,
  RadioButton4,
};

class LauncherControls {
 public:
  virtual ~LauncherControls() = default;
  virtual bool IsChecked(LauncherControl control) const = 0;
  // Checking a box runs its click handler, as a click by the player would.
  virtual void SetChecked(LauncherControl control, bool checked) = 0;
};

// The launcher window as the start handler drives it around a play.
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

// Exception-free way for fatal paths to leave the game: the host decides how.
class Host {
 public:
  virtual ~Host() = default;
  // Runs pending window events; key handlers and clicks happen only in here.
  virtual void ProcessMessages() = 0;
  // Blocks for at most the given milliseconds or until an event arrives.
  virtual void WaitForEvents(int maxMs) = 0;
  virtual uint32_t GetTickCount() = 0;
  virtual void Sleep(int ms) = 0;
  // Returns the new display count, like the platform's ShowCursor.
  virtual int ShowCursor(bool show) = 0;
  virtual void GetCursorPos(int& x, int& y) = 0;
  virtual void SetCursorPos(int x, int y) = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // The desktop's warning sound.
  virtual void Beep() = 0;
  // Texts are UTF-8; the game's own texts are Japanese.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Ends the process at once (after the caller has shut down what it must).
  [[noreturn]] virtual void EndProcess(int exitCode) = 0;
};

// Receives each presented frame: 640x480 palette indexes and 256 RGB entries.
struct PaletteEntry {
  uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(const uint8_t* pixels, const PaletteEntry* palette) = 0;
};
