#pragma once

// SIGINT and SIGTERM during a headless run: the handler only notes the
// signal, the frame loop ends the play at its next frame, and the run gives
// up the files it was writing instead of finishing them.
class InterruptionCatcher {
 public:
  InterruptionCatcher();
  ~InterruptionCatcher();  // the signals' default actions come back
  InterruptionCatcher(const InterruptionCatcher&) = delete;
  InterruptionCatcher& operator=(const InterruptionCatcher&) = delete;
};

// The signal that came while a catcher was in place, or 0.
int CaughtSignal();
inline bool Interrupted() {
  return CaughtSignal() != 0;
}
// The shell's status for a run ended by that signal.
inline int InterruptedStatus() {
  return 128 + CaughtSignal();
}
