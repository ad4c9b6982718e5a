/*
 * Hands out and takes back the slots of the enemy table. Kind 0 marks a free slot, and
 * LiveEnemyCount changes together with it, so code that sets or clears Kind elsewhere would put
 * the count wrong.
 */
#include "world/enemy_table.h"

#include "world/world.h"
#include "world/world_port.h"

namespace {

int FirstSlotFor(int32_t kind, int32_t state) {
  if (kind == 5) return kChainFirstSlot;
  // State matters here: kind 12 searches from slot 60 in state 0, but from slot 1 in any other
  // state.
  if (kind >= 11 && state == 0) return kFormationFirstSlot;
  return 1;
}

// Wraps like the 32-bit arithmetic it stands for instead of overflowing.
int32_t QuarterPixels(int32_t pixels) {
  return static_cast<int32_t>(int64_t{pixels} * 4);
}

int FreeSlotFrom(const EnemyTable& table, int first) {
  for (int s = first; s <= kEnemySlots; ++s) {
    if (table.Slot[s].Kind == 0) return s;
  }
  return 0;
}

}  // namespace

int32_t SpawnEnemy(World& w, int32_t kind, int32_t x, int32_t y, int32_t angle, int32_t speed,
                   int32_t state, int32_t timer, int32_t timer2, int32_t counter, int32_t link,
                   int32_t mode) {
  const int s = FreeSlotFrom(w.enemies, FirstSlotFor(kind, state));
  if (s == 0) return 0;
  Enemy& e = w.enemies.Slot[s];
  // Clears what the slot's last enemy left behind, such as Age, Flag and velocity.
  e = Enemy{};
  e.Kind = kind;
  e.X = QuarterPixels(x);
  e.Y = QuarterPixels(y);
  e.Angle = angle;
  e.Speed = speed;
  e.State = state;
  e.Timer = timer;
  e.Timer2 = timer2;
  e.Counter = counter;
  e.Link = link;
  e.Mode = mode;
  if (kind == 13) e.Frame = timer2;
  if (kind == 7 && mode == 1) e.State = 1;  // it starts out falling
  if (kind == 5 && state == 0) {            // a chain head leads itself
    e.Flag = s;
    e.Link = s;
  }
  ++w.LiveEnemyCount;
  return s;
}

void RemoveEnemy(World& w, int32_t slot) {
  if (!IsEnemySlot(slot)) return;
  Enemy& e = w.enemies.Slot[slot];
  // Keeps a second removal of the same slot from lowering the count twice.
  if (e.Kind == 0) return;
  e.Kind = 0;
  --w.LiveEnemyCount;
  e.X = -100;
  e.Y = -100;
}
