#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/polar_tables.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

// Timer holds the floor level. The enemy falls onto it, runs along it and
// jumps when the craft is ahead of it and not far above; the jump height
// differs by slot.
void RunAndJump(World& w, WorldPort& out, Enemy& e, int32_t slot) {
  e.X += PolarX(w, e.Angle, e.Speed);
  e.Y += e.VY;
  const int32_t floor = e.Timer;
  if (e.Y < floor) e.VY += 2;
  if (floor < e.Y) {
    e.Y = floor;
    e.VY = 0;
  }
  if (e.Y >= floor && PixelY(e) - 30 < out.CraftY() && out.CraftX() < PixelX(e)) {
    e.VY = -50 - slot % 20;
  }
}

}  // namespace

void UpdateRunner(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  RunAndJump(w, out, e, slot);
  e.Frame += 1;
  if (e.Frame > 5) e.Frame = 0;
  if (Alive(e)) {
    if (e.Y == e.Timer && e.Frame == 1) DrawEnemy(out, e, 0, 0, {65, 321, 127, 360});
    if (e.Y == e.Timer && e.Frame != 1) DrawEnemy(out, e, 0, 0, {129, 321, 191, 360});
    if (e.Y != e.Timer) DrawEnemy(out, e, 0, 0, {321, 385, 383, 423});
  }
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  if (e.Age % 50 == 30) FireEnemyShot(w, out, 1, e.X + 20, e.Y - 40, Aim(out, e), 30, 5);
}
