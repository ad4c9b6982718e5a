#include "frontend/launcher_app.h"

#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "frontend/desktop_identity.h"
#include "frontend/game_font.h"
#include "frontend/launcher_window.h"
#include "frontend/play_view.h"
#include "frontend/qt_application.h"
#include "frontend/qt_host.h"
#include "frontend/quiet_start.h"
#include "frontend/record_window.h"
#include "frontend/text_window.h"
#include "frontend/trace_chooser_window.h"
#include "frontend/ui_text.h"
#include "frontend_common/command_line.h"
#include "game/game.h"
#include "platform/game_place.h"
#include "platform/instance_lock.h"
#include "platform/sdl_joystick.h"
#include "platform/sound_output.h"
#include "records/data_file.h"
#include "records/sound_settings.h"
#include "records/user_file.h"

namespace {

// The shipped tessara.ini with the player's own one laid over it.
IniValues SettingsOf(const GamePlace& place) {
  const std::string shipped = place.dataDir + "/" + kIniFileName;
  return place.workDir.empty() ? ReadIniFile(shipped)
                               : ReadLayeredIni(shipped, place.workDir + "/" + kIniFileName);
}

}  // namespace

int RunLauncher(const char* programName, const WindowOptions& options) {
  QuietStart(options.verbose);
  if (!DisplayExpected()) {
    std::fputs(kNoDisplayLine, stderr);
    return 1;
  }
  // Qt's own options are not offered: the command line is the game's.
  int qtArgc = 1;
  char* qtArgv[] = {const_cast<char*>(programName), nullptr};
  QApplication app(qtArgc, qtArgv);
  WindowSystemUp();
  SetDesktopIdentity(FindProgramDir());
  QApplication::setApplicationDisplayName(QStringLiteral("Tessara"));
  QApplication::setFont(GameFont(12));
  QApplication::setQuitOnLastWindowClosed(false);

  const GamePlace place = FindGamePlace(FindProgramDir(), UserDataDir());
  InstallLanguage(ChooseLanguage(SettingsOf(place)));
  // A second copy on the same folder leaves before it touches any file.
  const InstanceLock lock(place.workDir);
  if (lock.state() == InstanceLock::State::Busy) {
    ShowAlreadyRunning();
    return 1;
  }

  auto game = std::make_unique<Game>();
  QtHost host;
  game->host = &host;
  // The sound device is opened when the process starts; without one the game is silent.
  SoundOptions soundOptions;
  soundOptions.musicLater = true;
  soundOptions.soundfont = ReadSoundSettings(SettingsOf(place)).SoundFont;
  std::unique_ptr<SoundOutput> sound = OpenSoundDevice(*game, soundOptions);
  // Only a play reads the controllers: SDL's controller subsystem, which
  // scans the input devices, starts once the launcher is on screen.
  std::optional<SdlJoystick> joystick;

  // The windows exist before the launcher's start-up runs, so that its buttons
  // already work while the start-up pumps the message queue.
  LauncherMainWindow launcher(*game, host);
  game->launcher = &launcher;
  game->display.Screen = &launcher.Screen();
  TextWindow textWindow;
  RecordWindow recordWindow(*game);
  TraceChooser traceChooser(*game, &launcher);
  launcher.SetCompanions(&textWindow, &recordWindow, &traceChooser);
  if (sound) {
    launcher.loadMusic = [&sound](std::function<void()> loaded) {
      sound->LoadMusicInBackground([&sound, loaded = std::move(loaded)] {
        QMetaObject::invokeMethod(
            qApp,
            [&sound, loaded] {
              sound->AttachMusic();
              loaded();
            },
            Qt::QueuedConnection);
      });
    };
  }

  launcher.StartUp(place);
  game->joystick = &joystick.emplace(UserMappingFile());
  textWindow.LoadPictures();
  recordWindow.LoadPictures();
  if (!options.traceFile.empty()) {
    QTimer::singleShot(0, &launcher, [&launcher, &options] {
      if (launcher.ReplayTraceFile(options.traceFile)) return;
      std::fprintf(stderr, "tessara: --trace: %s is no readable trace file\n",
                   options.traceFile.c_str());
      QApplication::exit(2);
    });
  }
  // Closed already while the start-up pumped its messages: nothing to run.
  const int exitCode = launcher.isVisible() ? QApplication::exec() : 0;
  launcher.ShutDown();
  return exitCode;
}
