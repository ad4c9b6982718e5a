/*
 * Builds the status line of a training or replay play from the play state. The inputs are first
 * gathered into flags, then turned into arrows and a fire sign, and joined with the frame, section
 * and speed. The pause mark comes last.
 */
#include "play/overlay_text.h"

#include "game/game.h"
#include "play/training.h"

namespace {

// The move codes of the trace and the stick: 4 left, 6 right, 8 up, 2 down.
struct HeldInputs {
  bool left, right, up, down, fire;
};

HeldInputs HeldAt(const Game& g) {
  const PlayState& s = g.s;
  // The held flags are left out in a replay, since the player's own key presses can still set
  // them.
  if (s.ReplayMode == 1) {
    return {s.MoveCodeX == 4, s.MoveCodeX == 6, s.MoveCodeY == 8, s.MoveCodeY == 2,
            s.FireRequest == 1};
  }
  return {s.HeldLeft == 1 || s.MoveCodeX == 4, s.HeldRight == 1 || s.MoveCodeX == 6,
          s.HeldUp == 1 || s.MoveCodeY == 8, s.HeldDown == 1 || s.MoveCodeY == 2,
          s.FireRequest == 1};
}

std::string InputsText(const HeldInputs& held) {
  std::string text;
  if (held.left) text += "←";
  if (held.right) text += "→";
  if (held.up) text += "↑";
  if (held.down) text += "↓";
  if (held.fire) text += "弾";
  return text.empty() ? "－" : text;
}

std::string SpeedText(const Training& training) {
  if (training.SlowMotion()) return "スロー";
  const int percent = training.SpeedPercent();
  // 50 needs its own text because the whole-number division below would make it 0; 200 gives 2.
  if (percent == 50) return "×½";
  return "×" + std::to_string(percent / 100);
}

}  // namespace

std::string TrainingOverlayLine(const Game& g) {
  if (!g.training || g.s.PlayRunning != 1) return {};
  const Training& training = *g.training;
  std::string text = "フレーム " + std::to_string(g.s.FrameNo) + "　区間 " +
                     std::to_string(g.s.Section) + "　" + SpeedText(training) + "　入力 " +
                     InputsText(HeldAt(g));
  if (training.Paused()) text += "　一時停止";
  return text;
}
