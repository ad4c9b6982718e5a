#include "frontend/quiet_start.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/qt_application.h"
#include "frontend/ui_text.h"
#include "platform/instance_lock.h"
#include "platform/library_noise.h"

namespace {

bool verboseMessages = false;
bool windowSystemUp = false;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Qt's informative chatter (platform plugins, fonts, XDG folders) is dropped;
// its criticals stay. A fatal message ends the process with one line and
// status 1 instead of an abort: the usual one is a display that cannot be
// reached.
void FilterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    if (windowSystemUp) {
      std::fprintf(stderr, "tessara: %s\n", first.toLocal8Bit().constData());
    } else {
      std::fputs(kNoWindowSystemLine, stderr);
    }
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (!verboseMessages && type != QtCriticalMsg) return;
  const QString line = qFormatLogMessage(type, context, text);
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace

void WindowSystemUp() {
  windowSystemUp = true;
}

void QuietStart(bool verbose) {
  verboseMessages = verbose;
  LetLibraryNoiseThrough(verbose);
  qInstallMessageHandler(FilterQtMessage);
}

bool DisplayExpected() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool desktop = platform == nullptr || platform[0] == '\0' ||
                       std::strncmp(platform, "xcb", 3) == 0 ||
                       std::strncmp(platform, "wayland", 7) == 0;
  return !desktop || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void ShowAlreadyRunning() {
  std::fprintf(stderr, "tessara: %s\n", kAlreadyRunningText);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessara"), UiText(kAlreadyRunningText),
                  QMessageBox::Ok);
  box.exec();
}
