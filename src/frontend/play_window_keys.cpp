/*
 * Runs each window shortcut once per physical press and swallows its repeats and release. Two
 * flags carry the Alt state between events: a shortcut key seen while Alt is down marks it as
 * used, and the release of Alt reads that mark.
 */
#include "frontend/play_window_keys.h"

#include "frontend/key_mapping.h"

namespace {

enum class WindowKey { None, ToggleFullScreen, Screenshot };

WindowKey WindowKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_F11) return WindowKey::ToggleFullScreen;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (event.modifiers() & Qt::AltModifier)) {
    return WindowKey::ToggleFullScreen;
  }
  if (key == Qt::Key_F12) return WindowKey::Screenshot;
  return WindowKey::None;
}

}  // namespace

bool PlayWindowKeys::TakeAlt(Game& g, const QKeyEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    // Auto-repeated presses find altHeld_ already true and so keep a chord's mark.
    if (!altHeld_) altUsed_ = false;
    altHeld_ = true;
    return true;
  }
  if (event.isAutoRepeat()) return true;
  const bool handOn = altHeld_ && !altUsed_;
  altHeld_ = altUsed_ = false;
  if (handOn) {
    // The real press was swallowed, so one is rebuilt from the release and delivered first; the
    // game gets a complete pair.
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, event.nativeScanCode(),
                          event.nativeVirtualKey(), event.nativeModifiers());
    DeliverKeyEvent(g, press);
    DeliverKeyEvent(g, event);
  }
  return true;
}

bool PlayWindowKeys::Take(Game& g, const QKeyEvent& event) {
  if (event.key() == Qt::Key_Alt) return TakeAlt(g, event);
  const WindowKey key = WindowKeyOf(event);
  if (key == WindowKey::None) return false;
  if (altHeld_) altUsed_ = true;
  if (event.type() == QEvent::KeyPress && !event.isAutoRepeat()) {
    const auto& action = key == WindowKey::Screenshot ? screenshot : toggleFullScreen;
    if (action) action();
  }
  return true;
}
