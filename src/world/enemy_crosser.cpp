#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/world.h"
#include "world/world_port.h"

void UpdateCrosser(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(w, e);
  if (Alive(e)) {
    if (e.Frame == 0) DrawEnemy(out, e, 0, 0, {193, 0, 254, 20});
    if (e.Frame == 1) DrawEnemy(out, e, 0, 0, {193, 33, 254, 58});
    if (e.Frame == 2) DrawEnemy(out, e, 0, 0, {257, 0, 319, 30});
  }
  // Within 200 pixels of the craft Timer starts, jumping from 0 to 2 at once;
  // at 2 the enemy turns across the line to the craft.
  if (PixelX(e) - 200 < out.CraftX() && e.Timer == 0) e.Timer += 1;
  if (e.Timer > 0) e.Timer += 1;
  if (e.Timer == 2) {
    e.Frame = 1;
    e.Angle = (Aim(out, e) + 270) % 360;
  }
  if (e.Timer > 2) e.Frame = 2;
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  if (out.CraftX() < PixelX(e) && (e.Timer == 2 || e.Timer == 20 || e.Timer == 40)) {
    FireAimedShot(w, out, e);
  }
  if ((e.Mode == 1 && e.Age % 30 == 0) || (e.Mode == 2 && e.Age % 20 == 0))
    FireAimedShot(w, out, e);
}
