/*
 * Flies a spinning enemy along its heading and lets it turn once toward a new course. Mode holds
 * the pending turn and becomes 0 when it is used. The turn comes after the step, so the new
 * heading takes effect in the next frame, and an enemy off the screen keeps its pending turn.
 */
#include <array>

#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

struct SpinFrame {
  // Vertical drawing offset that goes with this picture; it does not move the enemy itself.
  int32_t dy;
  SheetRect picture;
};

// One turn in frames 0..7; the second half shows the first half's pictures again.
constexpr std::array<SpinFrame, 8> kSpin{{
    {-17, {0, 65, 54, 95}},
    {-11, {193, 65, 252, 95}},
    {-11, {65, 65, 123, 95}},
    {-11, {257, 65, 316, 95}},
    {0, {129, 65, 183, 95}},
    {-11, {257, 65, 316, 95}},
    {-11, {65, 65, 123, 95}},
    {-11, {193, 65, 252, 95}},
}};

void Draw(WorldPort& out, const Enemy& e) {
  // A Frame outside the table draws nothing instead of reading past its end.
  if (e.Frame < 0 || e.Frame >= static_cast<int32_t>(kSpin.size())) return;
  const SpinFrame& f = kSpin[static_cast<size_t>(e.Frame)];
  DrawEnemy(out, e, 0, f.dy, f.picture);
}

int32_t TurnOfMode(int32_t mode) {
  switch (mode) {
    case 1:
      return 45;
    case 2:
      return 90;
    case 3:
      return 135;
    default:
      return 0;
  }
}

// Once, when level with the craft: even slots turn one way, odd the other.
void TurnWhenLevel(WorldPort& out, Enemy& e, int32_t slot) {
  const int32_t craftY = out.CraftY();
  if (!(e.X < 2000 && e.Mode > 0 && PixelY(e) - 10 < craftY && craftY < PixelY(e) + 10)) return;
  const int32_t turn = TurnOfMode(e.Mode);
  e.Mode = 0;
  // With Mode 2 and Angle 180, slot 4 turns to 270 and slot 5 to 90.
  e.Angle += slot % 2 == 0 ? turn : -turn;
}

}  // namespace

void UpdateSpinner(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(w, e);
  e.Frame += 1;
  if (e.Frame > 7) e.Frame = 0;
  if (Alive(e)) Draw(out, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  TurnWhenLevel(out, e, slot);
}
