#pragma once

#include <cstdint>
#include <string>

// What the game core needs of the machine it runs on: the message pump, the
// clock, the cursor, message boxes and the beep. The Qt front end and the
// headless runner implement it; the core never talks to a window system.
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
  // Exception-free way for fatal paths to leave the game: the host decides
  // how, after the caller has shut down what it must.
  [[noreturn]] virtual void EndProcess(int exitCode) = 0;
};
