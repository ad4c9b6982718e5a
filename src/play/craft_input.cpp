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

// In a replay the frame's input is the recorded one, whatever is held.
void FeedReplay(Game& g) {
  PlayState& s = g.s;
  s.HeldLeft = s.HeldRight = s.HeldUp = s.HeldDown = 0;
  s.MoveCodeX = s.MoveCodeY = 0;
  s.HeldFire = s.StickButtons = s.FireRequest = 0;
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
  if (g.s.ReplayMode == 1) FeedReplay(g);
  if (ReplayFireEndsResult(g)) g.s.HeldFire = 1;
  if (g.world.Phase >= 5 && g.s.HeldFire == 1) {
    PlayEffect(g, g.sound.SndFire);
    return false;
  }
  return true;
}
