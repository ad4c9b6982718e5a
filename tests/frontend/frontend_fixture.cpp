/*
 * Builds the launcher and its companion windows over a temporary game folder and lets tests act
 * while a modal loop is running. The constructor fills the folder with links, wires game, host and
 * windows together, and leaves start-up to StartUp. Message boxes are recorded, so no test waits
 * for a click. Actions for later are set up before the blocking call and started by a polling
 * timer.
 */
#include "frontend/frontend_fixture.h"

#include <unistd.h>

#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "frontend/play_view.h"
#include "frontend/qt_application.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  // QApplication keeps a reference to argc and the argv pointer, so both must live as long as it
  // does.
  static int argc = 1;
  static char name[] = "tessara_frontend_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Tessara"));
  // Otherwise closing the last window in one test would ask the shared application to quit.
  QApplication::setQuitOnLastWindowClosed(false);
}

void NoteTakingHost::MessageBox(const std::string& text, const std::string& caption) {
  messages.push_back(text);
  captions.push_back(caption);
}

void NoteTakingHost::EndProcess(int exitCode) {
  throw ProcessEnded(exitCode);
}

LauncherFixture::LauncherFixture() : folder(MakeTempDir()), game(std::make_unique<Game>()) {
  EnsureApplication();
  previousDir = fs::current_path().string();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    // Files the game writes are not linked, so each fixture begins as on a first start and the
    // build folder's copies stay unchanged.
    if (WrittenByTheGame(entry.path().filename())) continue;
    fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
  }
  // Not the folder itself: its link to the program is named like the per-user folder.
  setenv("XDG_DATA_HOME", (folder + "/user").c_str(), 1);
  game->host = &host;
  launcher = std::make_unique<LauncherMainWindow>(*game, host);
  game->launcher = launcher.get();
  game->display.Screen = &launcher->Screen();
  textWindow = std::make_unique<TextWindow>();
  recordWindow = std::make_unique<RecordWindow>(*game);
  traceChooser = std::make_unique<TraceChooser>(*game, launcher.get());
  launcher->SetCompanions(textWindow.get(), recordWindow.get(), traceChooser.get());
}

// The trace chooser was given a pointer to the launcher, so the companions go first and the
// launcher last.
LauncherFixture::~LauncherFixture() {
  traceChooser.reset();
  recordWindow.reset();
  textWindow.reset();
  launcher.reset();
  fs::current_path(previousDir);
}

void LauncherFixture::StartUp() {
  launcher->StartUp(folder);
  launcher->StartupTimerFired();
}

QPushButton* LauncherFixture::Button(const char* name) {
  return launcher->findChild<QPushButton*>(name);
}

void LauncherFixture::RunWhen(std::function<bool()> ready, std::function<void()> action) {
  auto* timer = new QTimer(launcher.get());
  QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, action] {
    if (!ready()) return;
    // Stopped before the action, which may run an event loop of its own; a live timer would then
    // start the action again.
    timer->stop();
    action();
  });
  timer->start(10);
}

void LauncherFixture::DuringPlay(std::function<void()> action) {
  RunWhen([this] { return game->s.PlayRunning == 1 && game->s.FramesDrawn >= 2; },
          std::move(action));
}

void LauncherFixture::WhenShown(QWidget* window, std::function<void()> action) {
  // The bare pointer is read at every tick, so the window must live until it has been shown.
  RunWhen([window] { return window->isVisible(); }, std::move(action));
}
