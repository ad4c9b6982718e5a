#pragma once

#include <functional>

#include "replay_host/headless_host.h"

struct Game;

// The launcher page as the launcher module sees its window: the boxes'
// state is kept here (as for a run without a window) and every change the
// game makes is shown on the page; what the window would show, the page shows.
class WebLauncher : public HeadlessLauncher {
 public:
  explicit WebLauncher(Game& g) : g_(g) {}

  void SetChecked(LauncherControl control, bool checked) override;
  void EnterPlayWindow() override;
  void LeavePlayWindow() override;
  void ShowDrawRate(const std::string& text) override;
  void ShowRecordWindow() override;
  void ShowCodeBox() override;
  void ShowLauncher() override;
  void WarnWithoutSound(const std::string& text) override;
  void StartStartUpTimer() override;
  void EnableStartButton() override;
  void ShowEasyLabel(bool shown) override;

 private:
  Game& g_;
};
