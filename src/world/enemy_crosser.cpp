#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"

void UpdateCrosser(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(g, e);
  if (Alive(e)) {
    if (e.Frame == 0) DrawEnemy(g, e, 0, 0, {193, 0, 254, 20});
    if (e.Frame == 1) DrawEnemy(g, e, 0, 0, {193, 33, 254, 58});
    if (e.Frame == 2) DrawEnemy(g, e, 0, 0, {257, 0, 319, 30});
  }
  // Within 200 pixels of the craft Timer starts, jumping from 0 to 2 at once;
  // at 2 the enemy turns across the line to the craft.
  if (PixelX(e) - 200 < g.s.CraftX && e.Timer == 0) e.Timer += 1;
  if (e.Timer > 0) e.Timer += 1;
  if (e.Timer == 2) {
    e.Frame = 1;
    e.Angle = (Aim(g, e) + 270) % 360;
  }
  if (e.Timer > 2) e.Frame = 2;
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(g, e);
  if (g.s.CraftX < PixelX(e) && (e.Timer == 2 || e.Timer == 20 || e.Timer == 40)) {
    FireAimedShot(g, e);
  }
  if ((e.Mode == 1 && e.Age % 30 == 0) || (e.Mode == 2 && e.Age % 20 == 0)) FireAimedShot(g, e);
}
