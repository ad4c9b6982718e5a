/*
 * Flies an enemy that keeps accelerating toward the craft and turns its picture as it changes
 * sides. Each frame moves it by the velocity left from the frame before, then Home adjusts VX, VY
 * and the facing in Timer2, and Draw picks a picture from that facing. Since speed builds up
 * gradually, it overshoots and swings back.
 */
#include <algorithm>

#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

// Accelerates toward a point 50 pixels above the craft, 4 quarter pixels a
// frame up to Speed; Timer2 counts its facing from 0 (left) to 10 (right).
void Home(WorldPort& out, Enemy& e) {
  const int32_t craftX = out.CraftX(), targetY = out.CraftY() - 50;
  if (craftX < PixelX(e)) {
    // The clamp holds the cap exactly: with Speed 40, a VX of -38 becomes -40, not -42. When both
    // pixel columns are equal, neither branch runs and VX and the facing stay as they are.
    e.VX = std::max(e.VX - 4, -e.Speed);
    e.Timer2 = std::max(e.Timer2 - 1, 0);
  }
  if (PixelX(e) < craftX) {
    e.VX = std::min(e.VX + 4, e.Speed);
    e.Timer2 = std::min(e.Timer2 + 1, 10);
  }
  if (targetY < PixelY(e)) e.VY = std::max(e.VY - 4, -e.Speed);
  if (PixelY(e) < targetY) e.VY = std::min(e.VY + 4, e.Speed);
}

void Draw(WorldPort& out, const Enemy& e) {
  const int32_t facing = e.Timer2;
  if (facing >= 1 && facing <= 3) DrawEnemy(out, e, 0, 0, {34, 291, 65, 317});
  if (facing >= 4 && facing <= 6) DrawEnemy(out, e, 0, 0, {67, 291, 97, 317});
  if (facing >= 7 && facing <= 9) DrawEnemy(out, e, 0, 0, {99, 291, 130, 317});
  // The wing cycle in Frame shows only at the two extreme facings; the turning pictures between
  // them ignore it.
  if (facing == 0) {
    if (e.Frame == 0) DrawEnemy(out, e, 0, 0, {0, 226, 31, 253});
    if (e.Frame == 1 || e.Frame == 3) DrawEnemy(out, e, 0, 0, {33, 226, 63, 253});
    if (e.Frame == 2) DrawEnemy(out, e, 0, 0, {65, 226, 96, 253});
  }
  if (facing == 10) {
    if (e.Frame == 0) DrawEnemy(out, e, 0, 0, {132, 291, 163, 318});
    if (e.Frame == 1 || e.Frame == 3) DrawEnemy(out, e, 0, 0, {165, 291, 195, 318});
    if (e.Frame == 2) DrawEnemy(out, e, 0, 0, {197, 291, 228, 318});
  }
}

}  // namespace

void UpdateHomer(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  e.X += e.VX;
  e.Y += e.VY;
  Home(out, e);
  e.Frame += 1;
  if (e.Frame > 3) e.Frame = 0;
  if (Alive(e)) Draw(out, e);
  if (Alive(e) && OnScreen(e)) Stamp2(w, e);
}
