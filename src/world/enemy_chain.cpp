#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/polar_tables.h"

namespace {

constexpr int32_t kHead = 0, kBody = 1, kTail = 2;

// A segment whose head is gone (the head's Flag cleared by its destruction)
// breaks loose on a heading of its own between 90 and 269 degrees.
bool HeadLost(const Game& g, const Enemy& e) {
  if (!IsEnemySlot(e.Link)) return true;
  return g.enemies.Slot[e.Link].Flag == 0;
}

}  // namespace

void UpdateChain(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  e.Timer += 15;
  e.Timer2 += 1;
  // The wobble bends only the vertical step; the segments' different Timer
  // starts make the wave run along the chain.
  int32_t wobble = PolarX(g, e.Timer % 360, 15);
  if (e.Scatter == 1) wobble = 0;
  if (HeadLost(g, e) && e.Scatter == 0) {
    e.Scatter = 1;
    e.Speed = 40;
    e.Angle = (25 * slot) % 180 + 90;
  }
  e.X += PolarX(g, e.Angle, e.Speed);
  e.Y += PolarY(g, e.Angle + wobble, e.Speed);
  if (Alive(e)) {
    if (e.State == kHead) DrawEnemy(g, e, 0, 0, {0, 98, 30, 126});
    if (e.State == kBody) DrawEnemy(g, e, 0, 0, {36, 98, 60, 126});
    if (e.State == kTail) DrawEnemy(g, e, 0, 0, {65, 98, 96, 126});
  }
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(g, e);
  if (e.Mode == 0 && e.State == kHead && e.Timer2 > 40 && e.Timer2 < 150) {
    e.Counter += 1;
    if (e.Counter % 10 == 0) FireAimedShot(g, e);
  }
}
