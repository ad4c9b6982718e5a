/*
 * Stands in for the window system and the launcher window with counters, lists and hooks that the
 * caller reads or sets. Time is the steady clock or, in virtual mode, virtualTicks, which Sleep
 * advances without waiting. ProcessMessages, a changed box and the record window hand control to
 * the caller's hook when one is set.
 */
#include "replay_host/headless_host.h"

#include <chrono>
#include <cstdio>
#include <thread>

HeadlessHost::HeadlessHost(bool virtualClock) : virtualClock_(virtualClock) {}

void HeadlessHost::ProcessMessages() {
  ++pumpCount;
  if (onPump) onPump();
}

void HeadlessHost::WaitForEvents(int maxMs) {
  Sleep(maxMs);
}

uint32_t HeadlessHost::GetTickCount() {
  if (virtualClock_) return virtualTicks;
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void HeadlessHost::Sleep(int ms) {
  if (virtualClock_) {
    virtualTicks += static_cast<uint32_t>(ms);
  } else if (ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

int HeadlessHost::ShowCursor(bool show) {
  return show ? ++cursorCount : --cursorCount;
}

void HeadlessHost::GetCursorPos(int& x, int& y) {
  x = cursorX;
  y = cursorY;
}

void HeadlessHost::SetCursorPos(int x, int y) {
  cursorX = x;
  cursorY = y;
}

void HeadlessHost::MessageBox(const std::string& text, const std::string& caption) {
  messages.push_back(text);
  std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
}

void HeadlessHost::EndProcess(int exitCode) {
  throw ProcessEnded(exitCode);
}

HeadlessLauncher::HeadlessLauncher() {
  // The launcher's defaults: standard speed and the hidden score box checked.
  SetChecked(LauncherControl::RadioButton1, true);
  SetChecked(LauncherControl::CheckBox3, true);
}

bool HeadlessLauncher::IsChecked(LauncherControl control) const {
  return checked_[static_cast<int>(control)];
}

void HeadlessLauncher::SetChecked(LauncherControl control, bool checked) {
  const int index = static_cast<int>(control);
  const int first = static_cast<int>(LauncherControl::RadioButton1);
  // Setting a box to the state it already has runs no hook.
  if (checked_[index] == checked) return;
  // Checking one radio button clears the whole group first; the hook then runs once, for the newly
  // checked button only.
  if (checked && index >= first) {
    for (int i = first; i <= static_cast<int>(LauncherControl::RadioButton4); ++i) {
      checked_[i] = false;
    }
  }
  checked_[index] = checked;
  // The state is stored before the hook runs, so IsChecked inside it gives the new value.
  if (onBoxClicked) onBoxClicked(control);
}

void HeadlessLauncher::ShowRecordWindow() {
  ++recordWindowCount;
  if (onRecordWindow) onRecordWindow();
}
