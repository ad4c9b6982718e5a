#pragma once

#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/launcher_window.h"
#include "frontend/qt_host.h"
#include "frontend/record_window.h"
#include "frontend/text_window.h"
#include "frontend/trace_chooser_window.h"
#include "game/game.h"
#include "replay_host/headless_host.h"

// The one application object of the test run (offscreen platform).
void EnsureApplication();

// A Qt host whose message boxes are written down instead of shown, so that
// nothing waits for a click.
class NoteTakingHost : public QtHost {
 public:
  void MessageBox(const std::string& text, const std::string& caption) override;
  // A fatal end throws ProcessEnded, as the headless host does.
  [[noreturn]] void EndProcess(int exitCode) override;
  std::vector<std::string> messages;
  std::vector<std::string> captions;
};

// The four windows of the game over a game folder of their own: a fresh
// folder holding links to the built game files (none of those the game
// writes), with the per-user folder in its "user" folder. The working
// directory is put back afterwards.
struct LauncherFixture {
  LauncherFixture();
  ~LauncherFixture();

  // The launcher's start-up, then the end of start-up that its timer brings.
  void StartUp();
  QPushButton* Button(const char* name);
  // A click on the start button or a modal window returns only when it is
  // over, so what happens meanwhile is set up before: `action` runs once
  // `ready` holds, looked at every 10 ms by whatever loop pumps the events.
  void RunWhen(std::function<bool()> ready, std::function<void()> action);
  // ... once the frame loop of a play is running.
  void DuringPlay(std::function<void()> action);
  // ... once `window` is on the screen.
  void WhenShown(QWidget* window, std::function<void()> action);
  std::string Path(const std::string& name) const { return folder + "/" + name; }

  std::string folder;
  std::string previousDir;
  std::unique_ptr<Game> game;
  NoteTakingHost host;
  std::unique_ptr<LauncherMainWindow> launcher;
  std::unique_ptr<TextWindow> textWindow;
  std::unique_ptr<RecordWindow> recordWindow;
  std::unique_ptr<TraceChooser> traceChooser;
};
