#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"

namespace {

// Closing in, then circling and shadowing the craft once Timer2 passes 30;
// after 150 it breaks away up and to the right.
void Steer(Game& g, Enemy& e) {
  if (e.Timer2 > 30 && e.Timer2 < 150) {
    e.Angle += 4;
    if (e.Speed > 30) e.Speed -= 3;
  }
  if (e.Timer2 > 150) {
    e.Speed = 80;
    e.Angle = 30;
  }
  const int32_t craftX = g.s.CraftX, craftY = g.s.CraftY;
  if (PixelX(e) - 300 < craftX && e.Timer2 < 30) e.Timer2 = 30;  // the craft is near
  if (e.Timer2 > 30 && PixelX(e) + 300 < craftX) e.X += 20;
  if (e.Timer2 > 30 && PixelY(e) + 100 < craftY) e.Y += 8;
  if (e.Timer2 > 30 && craftY < PixelY(e) - 100) e.Y -= 8;
}

// Three shots in a fan every 40 frames while the craft is to the left.
// Timer runs on past 40 while the craft is elsewhere, and then stays silent.
void Fire(Game& g, Enemy& e) {
  if (!(g.s.CraftX < PixelX(e) && e.Timer2 > 30)) return;
  if (e.Timer == 20) {
    FireEnemyShot(g, 1, e.X - 40, e.Y + 160, 160, 70, 2);
    FireEnemyShot(g, 1, e.X - 40, e.Y + 160, 180, 70, 3);
    FireEnemyShot(g, 1, e.X - 40, e.Y + 160, 200, 70, 4);
  }
  if (e.Timer == 40) e.Timer = 0;
}

}  // namespace

void UpdateCircler(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  e.Frame += 1;
  e.Timer2 += 1;
  StepAlongHeading(g, e);
  if (Alive(e)) {
    if (e.Frame > 2) e.Frame = 1;
    if (e.Frame == 1) DrawEnemy(g, e, 0, 0, {1, 0, 62, 56});
    if (e.Frame == 2) DrawEnemy(g, e, 0, 0, {65, 0, 126, 56});
  }
  e.Timer += 1;
  Steer(g, e);
  if (Alive(e) && OnScreen(e)) {
    Stamp2(g, e);
    Fire(g, e);
  }
}
