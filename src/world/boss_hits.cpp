/*
 * Decides what a player shot does to a boss part, in two steps joined by WeakPointHit. TestBossHit
 * returns the index of a counted shot, or 0 for none, and raises the flag if the shot lies in the
 * weak rows. StrikeBossPart then reads the flag and the shot's type to deflect the shot or destroy
 * the part.
 */
#include "world/boss_hits.h"

#include "world/boss.h"
#include "world/enemy_common.h"
#include "world/hit_rules.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kBossArmourDepth = 96;

// The rows of column 2 that make the active part's weak point in this phase.
bool WeakRows(const World& w, const Enemy& e, int32_t& first, int32_t& last) {
  // The head is tested by Age alone: its weak point opens at 171, after the beam has ended.
  if (e.Kind == kBossHead && e.Age > 170) {
    first = last = 17;
  } else if (e.Kind == kBossMiddle && w.Phase == 1) {
    first = last = 10;
  } else if (e.Kind == kBossBody && w.Phase == 2) {
    first = 6;
    last = 8;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int32_t TestBossHit(World& w, int32_t slot) {
  const Enemy& e = w.enemies.Slot[slot];
  int32_t hit = 0;
  ScanColumn(w, e, 2, 0, 17, hit);
  int32_t first = 0, last = 0;
  if (!WeakRows(w, e, first, last)) return hit;
  for (int32_t row = first; row <= last; ++row) {
    // A weak-row shot replaces the one found by the armour scan, and with several the lowest row
    // wins.
    const int32_t v = CountedShot(w, EnemyCell(e, row, 2));
    if (v == 0) continue;
    hit = v;
    w.enemies.WeakPointHit = 1;
  }
  return hit;
}

void StrikeBossPart(World& w, WorldPort& out, int32_t slot, int32_t hit) {
  Enemy& e = w.enemies.Slot[slot];
  PlayerShot& shot = w.shots.ShotTable[hit];
  if (shot.Type == kShotNormal || (shot.Type > 0 && w.enemies.WeakPointHit == 0)) {
    DeflectShot(out, e, shot, kBossArmourDepth);
    return;
  }
  if (shot.Type != kShotCharged) return;
  MarkDestroyed(w, e);
  shot.Type = 0;  // the weak point uses the charged shot up
  ThrowArmourBlast(w, out, e, shot);
  // Comes after the blast is thrown, because for the head this call shifts e.Y.
  DestroyBossPart(w, out, slot);
  e.Flag = 0;
}
