/*
 * Applies key presses and releases to the play state: direction and fire flags, stop and restart
 * requests, the pause, and the swatch and launcher keys. A press goes through training, the replay
 * log, the exit keys, the chords, the swatch and the held keys in that order. The code is
 * rewritten between these steps, so moving one changes which codes it sees. The pause is a
 * handshake over PauseRequested and PauseEnd, which the key handler sets and the wait loop polls.
 */
#include "play/key_handlers.h"

#include "display/display.h"
#include "game/game.h"
#include "play/key_map.h"
#include "play/replay_log.h"
#include "play/trace_save.h"
#include "play/training.h"
#include "ports/host.h"
#include "ports/launcher_window.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;
constexpr int kPauseNapMs = 10;

bool IsLeftKey(int key) {
  return key == kVkLeft || key == kVkNumpad4;
}
bool IsRightKey(int key) {
  return key == kVkRight || key == kVkNumpad6;
}
bool IsUpKey(int key) {
  return key == kVkUp || key == kVkNumpad8;
}
bool IsDownKey(int key) {
  return key == kVkDown || key == kVkNumpad2;
}

// Keys that leave the pass or the play.
void HandleExitKeys(Game& g, int key, ShiftState shift) {
  PlayState& s = g.s;
  if (key == kVkE && shift == kCtrlDown) {
    g.world.Score = 0;
    s.StopPlay = true;
  }
  if (key == kVk1 && shift == kShiftDown) EmergencyExit(g);
  if (key == kVkEscape) {
    s.StopPlay = true;
    g.world.Score = 0;
  }
  if (key == kVkReturn) s.RestartRequested = 1;
}

// The chords and single keys of the launcher, the pause and the debug helpers.
void HandleChords(Game& g, int key, ShiftState shift) {
  PlayState& s = g.s;
  if (key == kVkS && shift == kShiftCtrl && g.launcher) g.launcher->ShowCodeBox();
  if (key == kVkT) PlayMusic(g.sound, g, 2);
  if (key == kVkP && shift == kShiftCtrl && s.FrameNo < 100) {
    s.CraftY = 280;
    s.CraftX = 100;
    s.FrameNo = 40;
    g.trace.TraceFrame = 40;
    s.SkipIntro = 1;
  }
  // The first S both asks for the pause and lets the frame after it run.
  if (key == kVkS && s.PauseRequested == 0) s.PauseRequested = 1;
  if (key == kVkS && s.PauseRequested == 1) s.PauseEnd = 1;
  if (key == kVkH && shift == kShiftCtrl) SaveTrace(g);
  // M without exactly Shift+Ctrl switches invincibility off again.
  if (key == kVkM) s.Invincible = shift == kShiftCtrl ? 1 : 0;
  if (key == kVkJ) {
    if (s.PlayRunning == 0 && g.launcher) g.launcher->SetChecked(LauncherControl::CheckBox1, true);
    s.JoystickEnabled = 1;
  }
}

// The palette swatch's colour.
void HandleSwatchKeys(PlayState& s, int key) {
  if (key == kVkAdd) ++s.SwatchColour;
  if (key == kVkSubtract) --s.SwatchColour;
  if (key == kVkQ) s.SwatchColour = 1;
  if (key == kVkW) s.SwatchColour = 100;
  if (key == kVkE) s.SwatchColour = 200;
}

// The held directions and fire.
void HandleHeldKeys(PlayState& s, int key) {
  if (IsLeftKey(key)) s.HeldLeft = 1;
  if (IsRightKey(key)) s.HeldRight = 1;
  if (IsUpKey(key)) s.HeldUp = 1;
  if (IsDownKey(key)) s.HeldDown = 1;
  if (key == kVkSpace) s.HeldFire = 1;
  if (key == kVkAutoFire) s.HeldAutoFire = 1;
}

}  // namespace

void FormKeyDown(Game& g, int& Key, ShiftState Shift) {
  PlayState& s = g.s;
  if (g.training && s.PlayRunning == 1 &&
      (g.training->KeyDown(Key, Shift) || g.training->ReplayKeyDown(g, Key, Shift))) {
    return;
  }
  // Logged before the rewriting below, so the log holds the code as it arrived and a replay can
  // send it through this same function.
  NoteKeyDown(g, Key, Shift);
  HandleExitKeys(g, Key, Shift);
  if (Key == kVkC && Shift == kShiftCtrl) {
    s.ShowSwatch = 1;
    // Code 0 matches none of the later keys, but it still counts as a key other than S and so
    // clears PauseRequested.
    Key = 0;
  }
  if (Key == kVkZ || Key == kVkX) Key = kVkSpace;
  HandleChords(g, Key, Shift);
  // Shift and Ctrl fire as well, so pressing the modifiers of a chord also sets HeldFire.
  if (Key == kVkShift || Key == kVkControl) Key = kVkSpace;
  if (Key != kVkS) s.PauseRequested = 0;
  HandleSwatchKeys(s, Key);
  HandleHeldKeys(s, Key);
}

void FormKeyUp(Game& g, int& Key, ShiftState) {
  PlayState& s = g.s;
  if (g.training && s.PlayRunning == 1 && g.training->KeyUp(Key)) return;
  if (s.ReplayMode == 1) return;
  const int key = Key;
  // All these keys share one flag, so releasing one clears it even while another is down.
  if (key == kVkControl || key == kVkShift || key == kVkReturn || key == kVkZ || key == kVkX ||
      key == kVkSpace) {
    s.HeldFire = 0;
  }
  if (IsLeftKey(key)) s.HeldLeft = 0;
  if (IsRightKey(key)) s.HeldRight = 0;
  if (IsUpKey(key)) s.HeldUp = 0;
  if (IsDownKey(key)) s.HeldDown = 0;
  if (key == kVkAutoFire) s.HeldAutoFire = 0;
}

void PauseWait(Game& g) {
  PlayState& s = g.s;
  // With PauseRequested at 1, an S press takes the branch that raises PauseEnd, while another key
  // clears the request. After an S the request stays at 1, which is why S does not end the pause
  // for good.
  s.PauseRequested = 1;
  s.PauseEnd = 0;
  for (;;) {
    g.host->ProcessMessages();
    if (s.PauseRequested == 0 || s.PauseEnd == 1) return;
    // Nothing moves while paused: sleep until the next key instead of spinning.
    g.host->WaitForEvents(kPauseNapMs);
  }
}

void EmergencyExit(Game& g) {
  g.host->ShowCursor(true);
  CloseDisplay(g.display, g.launcher);
  PlayMusic(g.sound, g, 0);
  DestroyEffectSlots(g.sound);
  DoneDirectSound(g.sound);
  g.host->EndProcess(0);
}
