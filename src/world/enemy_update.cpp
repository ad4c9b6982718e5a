#include "display/blast.h"
#include "world/boss.h"
#include "world/enemies.h"
#include "world/enemy_common.h"
#include "world/enemy_hits.h"
#include "world/enemy_kinds.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kWipeClosed = 639;
constexpr int32_t kLastBlastFrame = 5;
constexpr int32_t kBossDestroyedPhase = 3;

// The big ones burst in three places at once.
bool HasTripleBlast(int32_t kind) {
  return kind == 6 || kind == 11 || kind == 12 || kind == kBossMiddle || kind == kBossBody ||
         kind == kBossHead;
}

// Draws the blast frame held in Link; true once the last frame has been drawn.
bool RunBlast(WorldPort& out, Enemy& e) {
  if (e.Kind <= 0 || e.State != kEnemyDestroyed) return false;
  DrawBlast(out.Screen(), PixelX(e), PixelY(e), e.Link);
  if (HasTripleBlast(e.Kind)) {
    DrawBlast(out.Screen(), PixelX(e) + 50, PixelY(e) + 30, e.Link);
    DrawBlast(out.Screen(), PixelX(e) + 100, PixelY(e) + 15, e.Link);
  }
  e.Link += 1;
  return e.Link > kLastBlastFrame;
}

// The boss parts leave only through their blast. After the boss the field
// shrinks, so its debris vanishes sooner.
bool LeftTheField(const World& w, const Enemy& e) {
  if (e.Kind >= kBossMiddle) return false;
  if (w.Phase < kBossDestroyedPhase) {
    return e.X < -800 || (e.Age > 50 && e.X > 2560) || e.Y < -400 || e.Y > 2520;
  }
  return e.X < -200 || e.X > 2560 || e.Y < -200 || e.Y > 2120;
}

void UpdateSlot(World& w, WorldPort& out, int32_t slot) {
  w.enemies.WeakPointHit = 0;
  if (const EnemyBehaviour behaviour = BehaviourOf(w.enemies.Slot[slot].Kind))
    behaviour(w, out, slot);
  Enemy& e = w.enemies.Slot[slot];
  const int32_t hit = e.State != kEnemyDestroyed ? TestEnemyHit(w, slot) : 0;
  ResolveEnemyHit(w, out, slot, hit);
  bool remove = RunBlast(out, e);
  if (LeftTheField(w, e)) remove = true;
  if (remove) RemoveEnemy(w, slot);
}

}  // namespace

void UpdateEnemies(World& w, WorldPort& out) {
  if (out.WipeWidth() == kWipeClosed) return;  // the ending wipe covers the screen
  for (int32_t slot = 1; slot <= kEnemySlots; ++slot) UpdateSlot(w, out, slot);
}
