#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/polar_tables.h"

namespace {

// Timer holds the floor level. The enemy falls onto it, runs along it and
// jumps when the craft is ahead of it and not far above; the jump height
// differs by slot.
void RunAndJump(Game& g, Enemy& e, int32_t slot) {
  e.X += PolarX(g, e.Angle, e.Speed);
  e.Y += e.VY;
  const int32_t floor = e.Timer;
  if (e.Y < floor) e.VY += 2;
  if (floor < e.Y) {
    e.Y = floor;
    e.VY = 0;
  }
  if (e.Y >= floor && PixelY(e) - 30 < g.s.CraftY && g.s.CraftX < PixelX(e)) {
    e.VY = -50 - slot % 20;
  }
}

}  // namespace

void UpdateRunner(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  RunAndJump(g, e, slot);
  e.Frame += 1;
  if (e.Frame > 5) e.Frame = 0;
  if (Alive(e)) {
    if (e.Y == e.Timer && e.Frame == 1) DrawEnemy(g, e, 0, 0, {65, 321, 127, 360});
    if (e.Y == e.Timer && e.Frame != 1) DrawEnemy(g, e, 0, 0, {129, 321, 191, 360});
    if (e.Y != e.Timer) DrawEnemy(g, e, 0, 0, {321, 385, 383, 423});
  }
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(g, e);
  if (e.Age % 50 == 30) FireEnemyShot(g, 1, e.X + 20, e.Y - 40, Aim(g, e), 30, 5);
}
