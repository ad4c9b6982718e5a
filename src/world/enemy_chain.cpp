#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/polar_tables.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kHead = 0, kBody = 1, kTail = 2;

// A segment whose head is gone (the head's Flag cleared by its destruction)
// breaks loose on a heading of its own between 90 and 269 degrees.
bool HeadLost(const World& w, const Enemy& e) {
  if (!IsEnemySlot(e.Link)) return true;
  return w.enemies.Slot[e.Link].Flag == 0;
}

}  // namespace

void UpdateChain(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  e.Timer += 15;
  e.Timer2 += 1;
  // The wobble bends only the vertical step; the segments' different Timer
  // starts make the wave run along the chain.
  int32_t wobble = PolarX(w, e.Timer % 360, 15);
  if (e.Scatter == 1) wobble = 0;
  if (HeadLost(w, e) && e.Scatter == 0) {
    e.Scatter = 1;
    e.Speed = 40;
    e.Angle = (25 * slot) % 180 + 90;
  }
  e.X += PolarX(w, e.Angle, e.Speed);
  e.Y += PolarY(w, e.Angle + wobble, e.Speed);
  if (Alive(e)) {
    if (e.State == kHead) DrawEnemy(out, e, 0, 0, {0, 98, 30, 126});
    if (e.State == kBody) DrawEnemy(out, e, 0, 0, {36, 98, 60, 126});
    if (e.State == kTail) DrawEnemy(out, e, 0, 0, {65, 98, 96, 126});
  }
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  if (e.Mode == 0 && e.State == kHead && e.Timer2 > 40 && e.Timer2 < 150) {
    e.Counter += 1;
    if (e.Counter % 10 == 0) FireAimedShot(w, out, e);
  }
}
