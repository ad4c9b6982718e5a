#include "play/craft_input.h"

#include "game/game.h"
#include "play/joystick.h"
#include "play/replay_log.h"
#include "world/world_sounds.h"

namespace {

// The stick's dead zone on both axes.
constexpr int32_t kStickLow = 22000;
constexpr int32_t kStickHigh = 42000;
// Any x above this means the stick did not answer.
constexpr int32_t kStickAnswerLimit = 65536;

// Returns false when a stick button ends the result screen.
bool ReadJoystick(Game& g) {
  PlayState& s = g.s;
  if (s.JoystickEnabled == 1) {
    PollJoystick(g, 1, s.StickX, s.StickY, s.StickButtons);
    if (s.StickX > kStickAnswerLimit) {
      s.JoystickEnabled = 0;
      // A stick that stopped answering has no buttons down: its preset mask
      // would otherwise read as fire and end the result screen by itself.
      s.StickButtons = 0;
    }
    s.MoveCodeX = s.MoveCodeY = s.FireRequest = 0;
    if (g.world.Phase >= 5 && s.StickButtons != 0) {
      PlayEffect(g, g.sound.SndFire);
      return false;
    }
  } else {
    s.StickX = s.StickY = 32000;
    s.StickButtons = 0;
    s.MoveCodeX = s.MoveCodeY = s.FireRequest = 0;
  }
  if (s.JoystickEnabled == 1) {
    if (s.StickX < kStickLow) s.MoveCodeX = 4;
    if (s.StickX > kStickHigh) s.MoveCodeX = 6;
    if (s.StickY < kStickLow) s.MoveCodeY = 8;
    if (s.StickY > kStickHigh) s.MoveCodeY = 2;
  }
  if (s.JoystickEnabled == 1 && s.StickButtons != 0) s.FireRequest = 1;
  if (s.HeldFire == 1) s.FireRequest = 1;
  return true;
}

// While the fire action is held with autofire on, every Autofire-th frame
// fires and the frames between let go, so the craft shoots normal shots and
// never charges; the trace records exactly those frames.
void ReadAutoFire(Game& g) {
  PlayState& s = g.s;
  const int32_t period = g.controls.Autofire;
  const uint32_t fireButtons = g.controls.ButtonMask(Action::Fire);
  bool held = s.HeldAutoFire == 1;
  if (period > 0 && s.JoystickEnabled == 1) {
    held = held || (static_cast<uint32_t>(s.StickButtons) & fireButtons) != 0;
    s.StickButtons = static_cast<int32_t>(static_cast<uint32_t>(s.StickButtons) & ~fireButtons);
    if (s.StickButtons == 0 && s.HeldFire == 0) s.FireRequest = 0;
  }
  if (period == 0 || !held) {
    s.AutoFireCount = s.AutoFirePulse = 0;
    return;
  }
  s.AutoFirePulse = s.AutoFireCount % period == 0 ? 1 : 0;
  ++s.AutoFireCount;
  if (s.AutoFirePulse == 1) s.FireRequest = 1;
}

// In a replay the frame's input is the recorded one, whatever is held.
void FeedReplay(Game& g) {
  PlayState& s = g.s;
  s.HeldLeft = s.HeldRight = s.HeldUp = s.HeldDown = 0;
  s.MoveCodeX = s.MoveCodeY = 0;
  s.HeldFire = s.StickButtons = s.FireRequest = 0;
  s.HeldAutoFire = s.AutoFirePulse = s.AutoFireCount = 0;
  const int32_t frame = g.trace.TraceFrame;
  if (frame >= 1 && frame <= kTraceFrames) {
    s.MoveCodeX = g.trace.TraceMoveX[frame];
    s.MoveCodeY = g.trace.TraceMoveY[frame];
    s.StickButtons = g.trace.TraceFire[frame];
    if (s.StickButtons != 0) s.FireRequest = 1;
  }
  if (frame > kTraceFrames) s.StopPlay = true;
}

}  // namespace

bool ReadInput(Game& g) {
  if (!ReadJoystick(g)) return false;
  ReadAutoFire(g);
  if (g.s.ReplayMode == 1) FeedReplay(g);
  if (ReplayFireEndsResult(g)) g.s.HeldFire = 1;
  if (g.world.Phase >= 5 && (g.s.HeldFire == 1 || g.s.AutoFirePulse == 1)) {
    PlayEffect(g, g.sound.SndFire);
    return false;
  }
  return true;
}
