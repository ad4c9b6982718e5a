#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

// Closing in, then circling and shadowing the craft once Timer2 passes 30;
// after 150 it breaks away up and to the right.
void Steer(WorldPort& out, Enemy& e) {
  if (e.Timer2 > 30 && e.Timer2 < 150) {
    e.Angle += 4;
    if (e.Speed > 30) e.Speed -= 3;
  }
  if (e.Timer2 > 150) {
    e.Speed = 80;
    e.Angle = 30;
  }
  const int32_t craftX = out.CraftX(), craftY = out.CraftY();
  if (PixelX(e) - 300 < craftX && e.Timer2 < 30) e.Timer2 = 30;  // the craft is near
  if (e.Timer2 > 30 && PixelX(e) + 300 < craftX) e.X += 20;
  if (e.Timer2 > 30 && PixelY(e) + 100 < craftY) e.Y += 8;
  if (e.Timer2 > 30 && craftY < PixelY(e) - 100) e.Y -= 8;
}

// Three shots in a fan every 40 frames while the craft is to the left.
// Timer runs on past 40 while the craft is elsewhere, and then stays silent.
void Fire(World& w, WorldPort& out, Enemy& e) {
  if (!(out.CraftX() < PixelX(e) && e.Timer2 > 30)) return;
  if (e.Timer == 20) {
    FireEnemyShot(w, out, 1, e.X - 40, e.Y + 160, 160, 70, 2);
    FireEnemyShot(w, out, 1, e.X - 40, e.Y + 160, 180, 70, 3);
    FireEnemyShot(w, out, 1, e.X - 40, e.Y + 160, 200, 70, 4);
  }
  if (e.Timer == 40) e.Timer = 0;
}

}  // namespace

void UpdateCircler(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  e.Frame += 1;
  e.Timer2 += 1;
  StepAlongHeading(w, e);
  if (Alive(e)) {
    if (e.Frame > 2) e.Frame = 1;
    if (e.Frame == 1) DrawEnemy(out, e, 0, 0, {1, 0, 62, 56});
    if (e.Frame == 2) DrawEnemy(out, e, 0, 0, {65, 0, 126, 56});
  }
  e.Timer += 1;
  Steer(out, e);
  if (Alive(e) && OnScreen(e)) {
    Stamp2(w, e);
    Fire(w, out, e);
  }
}
