/*
 * Implements the game's host calls on Qt's event loop, an elapsed timer and the application-wide
 * cursor. Both pumping calls run afterPump once events have been handled. The display count and
 * the always-shown flag meet in SyncCursor, which keeps at most one override cursor in force.
 */
#include "frontend/qt_host.h"

#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <cstdlib>

#include "frontend/qt_application.h"
#include "frontend/ui_text.h"

QtHost::QtHost() {
  clock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
}

QtHost::~QtHost() {
  if (cursorHidden_) QGuiApplication::restoreOverrideCursor();
}

void QtHost::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (afterPump) afterPump();
}

// The wake-up timer bounds the wait; any other event ends it earlier.
void QtHost::WaitForEvents(int maxMs) {
  // Zero or less returns at once: nothing is pumped and afterPump does not run.
  if (maxMs <= 0) return;
  wakeUp_.start(maxMs);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
  if (afterPump) afterPump();
}

uint32_t QtHost::GetTickCount() {
  // Milliseconds since construction; the 32-bit value wraps to 0 after about 49.7 days.
  return static_cast<uint32_t>(clock_.elapsed());
}

void QtHost::Sleep(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

int QtHost::ShowCursor(bool show) {
  // The count starts at 0, so one hide gives -1 and blanks the cursor, while two hides need two
  // shows to bring it back.
  cursorCount_ += show ? 1 : -1;
  SyncCursor();
  return cursorCount_;
}

void QtHost::SetCursorAlwaysShown(bool shown) {
  cursorAlwaysShown_ = shown;
  SyncCursor();
}

void QtHost::SyncCursor() {
  const bool hide = cursorCount_ < 0 && !cursorAlwaysShown_;
  // Qt stacks override cursors, so acting only on a change keeps each set matched by one restore.
  if (hide == cursorHidden_) return;
  if (hide) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
  cursorHidden_ = hide;
}

void QtHost::GetCursorPos(int& x, int& y) {
  const QPoint pos = QCursor::pos();
  x = pos.x();
  y = pos.y();
}

void QtHost::SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
}

int QtHost::ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 640;
}

int QtHost::ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 480;
}

void QtHost::Beep() {
  QApplication::beep();
}

void QtHost::MessageBox(const std::string& text, const std::string& caption) {
  const QString title =
      caption.empty() ? QGuiApplication::applicationDisplayName() : QString::fromStdString(caption);
  QMessageBox box(QMessageBox::NoIcon, title, UiText(QString::fromStdString(text)), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void QtHost::EndProcess(int exitCode) {
  if (cursorHidden_) QGuiApplication::restoreOverrideCursor();
  // Cleared so that a destructor run during exit does not restore a second time.
  cursorHidden_ = false;
  std::exit(exitCode);
}
