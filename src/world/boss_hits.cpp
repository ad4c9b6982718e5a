/*
 * Finds the player shot that strikes a boss part and settles what it does. TestBossHit returns the
 * shot's index, 0 for none, and raises WeakPointHit for a weak cell; StrikeBossPart relies on
 * both, so it has to follow the test of the same part. Nothing here lowers WeakPointHit again.
 */
#include "game/game.h"
#include "world/boss.h"
#include "world/enemy_common.h"
#include "world/enemy_hits.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kBossArmourDepth = 96;

// The rows of column 2 that make the active part's weak point in this phase.
bool WeakRows(const Game& g, const Enemy& e, int32_t& first, int32_t& last) {
  if (e.Kind == kBossHead && e.Age > 170) {
    first = last = 17;
  } else if (e.Kind == kBossMiddle && g.s.Phase == 1) {
    first = last = 10;
  } else if (e.Kind == kBossBody && g.s.Phase == 2) {
    first = 6;
    last = 8;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int32_t TestBossHit(Game& g, int32_t slot) {
  const Enemy& e = g.enemies.Slot[slot];
  int32_t hit = 0;
  ScanColumn(g, e, 2, 0, 17, hit);
  int32_t first = 0, last = 0;
  if (!WeakRows(g, e, first, last)) return hit;
  for (int32_t row = first; row <= last; ++row) {
    // A shot in a weak row replaces one found in the armour column, and a later row replaces an
    // earlier one.
    const int32_t v = CountedShot(g, EnemyCell(e, row, 2));
    if (v == 0) continue;
    hit = v;
    g.enemies.WeakPointHit = 1;
  }
  return hit;
}

void StrikeBossPart(Game& g, int32_t slot, int32_t hit) {
  Enemy& e = g.enemies.Slot[slot];
  PlayerShot& shot = g.shots.ShotTable[hit];
  // A charged shot that met only armour is bent away like a normal one.
  if (shot.Type == kShotNormal || (shot.Type > 0 && g.enemies.WeakPointHit == 0)) {
    DeflectShot(g, e, shot, kBossArmourDepth);
    return;
  }
  if (shot.Type != kShotCharged) return;
  MarkDestroyed(g, e);
  shot.Type = 0;  // the weak point uses the charged shot up
  ThrowArmourBlast(g, e, shot);
  DestroyBossPart(g, slot);
  e.Flag = 0;
}
