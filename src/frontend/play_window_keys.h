#pragma once

#include <QKeyEvent>
#include <functional>

struct Game;

// The keys a play's window takes before the game's key table sees them:
// F11 and Alt+Enter switch between full screen and a window, F12 saves a
// screenshot. Neither press nor release of these reaches the table, so
// Alt+Enter does not restart the play and nothing here ends a pause. Alt
// itself (whose only use in the table is ending a pause) is held back while
// it is down and handed on at its release only when no chord used it.
class PlayWindowKeys {
 public:
  std::function<void()> toggleFullScreen;
  std::function<void()> screenshot;

  // Takes a key event of the play's window: true when it was the window's own
  // and the key table must not see it. Also hands a held-back Alt on.
  bool Take(Game& g, const QKeyEvent& event);
  // Forgets a held Alt, for a new play.
  void Reset() { altHeld_ = altUsed_ = false; }

 private:
  bool TakeAlt(Game& g, const QKeyEvent& event);

  bool altHeld_ = false;
  bool altUsed_ = false;
};
