/*
 * Runs one frame of a gunship: it steps along its heading, animates, is drawn and then follows the
 * craft's height, so a vertical move shows in the next frame's picture. Stamping and firing come
 * last and need a living enemy on the screen. Age, raised first, is the clock for both weapons.
 */
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

// Follows the craft up and down while it is to the left.
void Track(WorldPort& out, Enemy& e) {
  if (!(out.CraftX() < PixelX(e) && out.Dying() == 0)) return;
  // The 20 pixel band on either side keeps it from jittering around the craft's height; each step
  // is 2.5 pixels.
  if (out.CraftY() < PixelY(e) - 20) e.Y -= 10;
  if (PixelY(e) + 20 < out.CraftY()) e.Y += 10;
}

void Fire(World& w, WorldPort& out, const Enemy& e) {
  const int32_t craftX = out.CraftX(), craftY = out.CraftY();
  if (e.Age == 20 && craftX < PixelX(e) && e.Mode == 0) {
    const int32_t a = Aim(out, e);
    if (a > 135 && a < 225) {
      // Five shots spread around the aim: for a = 170 they leave at 160, 165, 170, 175 and 180
      // degrees.
      for (int32_t k = -10; k <= 10; k += 5)
        FireEnemyShot(w, out, 1, e.X + 90, e.Y + 70, a + k, 50, 5);
    }
  }
  if (out.Dying() == 0 && e.Age % 20 == 5 && craftX < PixelX(e) && PixelY(e) - 250 < craftY &&
      craftY < PixelY(e) + 250 && e.X < 2400) {
    FireEnemyShot(w, out, 1, e.X + 80, e.Y + 80, 180, 100, kEnemyShotBeam);
  }
}

}  // namespace

void UpdateGunship(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(w, e);
  if (out.Cycle2() == 1) e.Frame += 1;
  if (e.Frame > 3) e.Frame = 0;
  if (Alive(e)) {
    if (e.Frame == 0) DrawEnemy(out, e, 0, 0, {322, 70, 508, 127});
    if (e.Frame == 1 || e.Frame == 3) DrawEnemy(out, e, 0, 0, {322, 134, 508, 191});
    if (e.Frame == 2) DrawEnemy(out, e, 0, 0, {322, 198, 508, 255});
  }
  Track(out, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp3(w, e);
  Fire(w, out, e);
}
