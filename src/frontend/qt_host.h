#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "ports/host.h"

// The game's host on a Qt desktop: the application's event queue is the
// message queue, the cursor is hidden by an override cursor while its display
// count is below zero, and message boxes are modal Qt boxes.
class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  void ProcessMessages() override;
  void WaitForEvents(int maxMs) override;
  uint32_t GetTickCount() override;
  void Sleep(int ms) override;
  int ShowCursor(bool show) override;
  void GetCursorPos(int& x, int& y) override;
  void SetCursorPos(int x, int y) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void Beep() override;
  void MessageBox(const std::string& text, const std::string& caption) override;
  [[noreturn]] void EndProcess(int exitCode) override;

  // In a window the cursor stays visible whatever the display count says.
  void SetCursorAlwaysShown(bool shown);

  // Runs after every pump, once the pending events have been handled.
  std::function<void()> afterPump;

 private:
  void SyncCursor();

  QElapsedTimer clock_;
  QTimer wakeUp_;
  int cursorCount_ = 0;
  bool cursorHidden_ = false;
  bool cursorAlwaysShown_ = false;
};
