/*
 * Flies along its heading while drifting toward the craft's height, and fires one early fan and a
 * repeating beam. It is drawn before Track shifts it, so danger marks and shots use a height up to
 * 2.5 pixels newer than the picture.
 */
#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"

namespace {

// Follows the craft up and down while it is to the left.
void Track(Game& g, Enemy& e) {
  if (!(g.s.CraftX < PixelX(e) && g.s.Dying == 0)) return;
  // Within 20 pixels of the craft's height neither test holds, which stops it from jittering.
  if (g.s.CraftY < PixelY(e) - 20) e.Y -= 10;
  if (PixelY(e) + 20 < g.s.CraftY) e.Y += 10;
}

void Fire(Game& g, const Enemy& e) {
  const int32_t craftX = g.s.CraftX, craftY = g.s.CraftY;
  if (e.Age == 20 && craftX < PixelX(e) && e.Mode == 0) {
    const int32_t a = Aim(g, e);
    // Fans only within 45 degrees of straight left (180). For a = 170 the five shots leave at 160,
    // 165, 170, 175 and 180.
    if (a > 135 && a < 225) {
      for (int32_t k = -10; k <= 10; k += 5) FireEnemyShot(g, 1, e.X + 90, e.Y + 70, a + k, 50, 5);
    }
  }
  // Beams come at ages 5, 25, 45 and so on, so they never share a frame with the fan at age 20.
  if (g.s.Dying == 0 && e.Age % 20 == 5 && craftX < PixelX(e) && PixelY(e) - 250 < craftY &&
      craftY < PixelY(e) + 250 && e.X < 2400) {
    FireEnemyShot(g, 1, e.X + 80, e.Y + 80, 180, 100, kEnemyShotBeam);
  }
}

}  // namespace

void UpdateGunship(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(g, e);
  if (g.s.Cycle2 == 1) e.Frame += 1;
  if (e.Frame > 3) e.Frame = 0;
  if (Alive(e)) {
    if (e.Frame == 0) DrawEnemy(g, e, 0, 0, {322, 70, 508, 127});
    if (e.Frame == 1 || e.Frame == 3) DrawEnemy(g, e, 0, 0, {322, 134, 508, 191});
    if (e.Frame == 2) DrawEnemy(g, e, 0, 0, {322, 198, 508, 255});
  }
  Track(g, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp3(g, e);
  Fire(g, e);
}
