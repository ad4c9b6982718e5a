#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/sparks.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kFlying = 0, kFalling = 1;
constexpr int32_t kBounceLine = 1840;  // 460 pixels
constexpr int32_t kSeaSection = 2;

// Knocked down, it drifts left and falls; it bounces off the bottom of the
// field except over the sea, where it sinks on, throwing spray.
void Fall(World& w, WorldPort& out, Enemy& e) {
  e.X -= e.Speed;
  e.Y += e.VY;
  e.VY += 4;
  if (e.Y <= kBounceLine) return;
  if (out.Section() == kSeaSection) {
    SpawnSparks(w, PixelX(e) + 20, 479, 5, 3);
  } else {
    e.VY = -e.VY;
  }
}

}  // namespace

void UpdateBouncer(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  if (e.State == kFlying) StepAlongHeading(w, e);
  if (e.State == kFalling) Fall(w, out, e);
  e.Frame += 1;
  if (e.Frame > 1) e.Frame = 0;
  if (Alive(e)) {
    DrawEnemy(out, e, 0, 0, {130, 130, 170, 173});
    if (e.State == kFlying && e.Frame == 0) DrawEnemy(out, e, 10, -10, {65, 130, 95, 148});
    if (e.State == kFlying && e.Frame == 1) DrawEnemy(out, e, 10, -10, {96, 130, 126, 148});
  }
  if (!(Alive(e) && OnScreen(e))) return;
  for (int32_t row = 0; row <= 5; ++row) {
    for (int32_t column = 0; column <= 2; ++column) MarkDanger(w, e, row, column);
  }
}
