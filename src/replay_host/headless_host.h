#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ports/host.h"
#include "ports/launcher_view.h"

// Thrown by HeadlessHost::EndProcess so that tests and the command line can
// observe a fatal end instead of losing the process.
struct ProcessEnded : std::runtime_error {
  explicit ProcessEnded(int code) : std::runtime_error("process ended"), exitCode(code) {}
  int exitCode;
};

// A host without a window system: a millisecond clock, a message pump that
// runs whatever the caller hooks into it, and message boxes written to a list.
class HeadlessHost : public Host {
 public:
  // With a virtual clock every tick read advances time by nothing; tests move it.
  explicit HeadlessHost(bool virtualClock = false);

  void ProcessMessages() override;
  void WaitForEvents(int maxMs) override;
  uint32_t GetTickCount() override;
  void Sleep(int ms) override;
  int ShowCursor(bool show) override;
  void GetCursorPos(int& x, int& y) override;
  void SetCursorPos(int x, int y) override;
  int ScreenWidth() override { return 640; }
  int ScreenHeight() override { return 480; }
  void Beep() override { ++beepCount; }
  void MessageBox(const std::string& text, const std::string& caption) override;
  [[noreturn]] void EndProcess(int exitCode) override;

  // Runs inside every ProcessMessages call (scripted keys, test probes).
  std::function<void()> onPump;
  // Every message box shown, text only, in order.
  std::vector<std::string> messages;
  int pumpCount = 0;
  int beepCount = 0;
  int cursorCount = 0;
  int cursorX = 0, cursorY = 0;
  uint32_t virtualTicks = 0;

 private:
  bool virtualClock_;
};

// The launcher's option boxes as plain state, for runs without a window;
// there is nothing to show, so what the launcher would show is left out.
class HeadlessLauncher : public LauncherView {
 public:
  HeadlessLauncher();
  bool IsChecked(LauncherControl control) const override;
  void SetChecked(LauncherControl control, bool checked) override;
  void EnterPlayWindow() override {}
  void SizePlayWindow(int, int) override {}
  void LeavePlayWindow() override {}
  void ShowDrawRate(const std::string& text) override { drawRateText = text; }
  void ShowRecordWindow() override;
  void ShowCodeBox() override { ++codeBoxCount; }
  void RestoreLauncher() override {}
  void ShowLauncher() override {}
  void PumpMessages() override {}
  void LoadWindowSettings() override {}
  void WarnWithoutSound(const std::string&) override {}
  void StartStartUpTimer() override {}
  void EnableStartButton() override {}
  void FocusStartButton() override {}
  void StartSlide() override {}
  void ShowEasyLabel(bool) override {}
  void Close() override {}

  // Runs when a box changes, as a click by the player would run its handler.
  std::function<void(LauncherControl)> onBoxClicked;
  std::string drawRateText;
  // Runs when the driver opens the record window (the command line registers a name here).
  std::function<void()> onRecordWindow;
  int recordWindowCount = 0;
  int codeBoxCount = 0;

 private:
  bool checked_[10] = {};
};
