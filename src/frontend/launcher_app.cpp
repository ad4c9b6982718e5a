#include "frontend/launcher_app.h"

#include <memory>

#include "frontend/game_font.h"
#include "frontend/launcher_form.h"
#include "frontend/play_view.h"
#include "frontend/qt_application.h"
#include "frontend/qt_host.h"
#include "frontend/record_form.h"
#include "frontend/text_form.h"
#include "frontend/trace_form.h"
#include "platform/sdl_joystick.h"
#include "platform/sound_output.h"
#include "play/game.h"
#include "records/user_file.h"

int RunLauncher(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessara"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tessara"));
  QApplication::setFont(GameFont(12));
  QApplication::setQuitOnLastWindowClosed(false);

  auto game = std::make_unique<Game>();
  QtHost host;
  game->host = &host;
  // The sound device is opened when the process starts; without one the game is silent.
  SoundOptions soundOptions;
  soundOptions.musicLater = true;
  std::unique_ptr<SoundOutput> sound = OpenSoundDevice(*game, soundOptions);
  SdlJoystick joystick(UserMappingFile());
  game->joystick = &joystick;

  // The windows exist before the launcher's start-up runs, so that its buttons
  // already work while the start-up pumps the message queue.
  TForm1 launcher(*game, host);
  game->launcher = &launcher;
  game->display.Screen = &launcher.Screen();
  TForm3 textWindow;
  TForm4 recordWindow(*game);
  Tfrm_trace traceChooser(*game, &launcher);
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

  launcher.FormCreate(FindProgramDir());
  textWindow.LoadPictures();
  recordWindow.LoadPictures();
  // Closed already while the start-up pumped its messages: nothing to run.
  const int exitCode = launcher.isVisible() ? QApplication::exec() : 0;
  launcher.FormDestroy();
  return exitCode;
}
