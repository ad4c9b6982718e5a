#include "frontend/training_overlay.h"

#include "game/game.h"
#include "play/training.h"

namespace {

// The move codes of the trace and the stick: 4 left, 6 right, 8 up, 2 down.
struct HeldInputs {
  bool left, right, up, down, fire;
};

HeldInputs HeldAt(const Game& g) {
  const PlayState& s = g.s;
  if (s.ReplayMode == 1) {
    return {s.MoveCodeX == 4, s.MoveCodeX == 6, s.MoveCodeY == 8, s.MoveCodeY == 2,
            s.FireRequest == 1};
  }
  return {s.HeldLeft == 1 || s.MoveCodeX == 4, s.HeldRight == 1 || s.MoveCodeX == 6,
          s.HeldUp == 1 || s.MoveCodeY == 8, s.HeldDown == 1 || s.MoveCodeY == 2,
          s.FireRequest == 1};
}

QString InputsText(const HeldInputs& held) {
  QString text;
  if (held.left) text += QStringLiteral("←");
  if (held.right) text += QStringLiteral("→");
  if (held.up) text += QStringLiteral("↑");
  if (held.down) text += QStringLiteral("↓");
  if (held.fire) text += QStringLiteral("弾");
  return text.isEmpty() ? QStringLiteral("－") : text;
}

QString SpeedText(const Training& training) {
  if (training.SlowMotion()) return QStringLiteral("スロー");
  const int percent = training.SpeedPercent();
  if (percent == 50) return QStringLiteral("×½");
  return QStringLiteral("×%1").arg(percent / 100);
}

}  // namespace

QString TrainingOverlayText(const Game& g) {
  if (!g.training || g.s.PlayRunning != 1) return {};
  const Training& training = *g.training;
  QString text = QStringLiteral("フレーム %1　区間 %2　%3　入力 %4")
                     .arg(g.s.FrameNo)
                     .arg(g.s.Section)
                     .arg(SpeedText(training), InputsText(HeldAt(g)));
  if (training.Paused()) text += QStringLiteral("　一時停止");
  return text;
}
