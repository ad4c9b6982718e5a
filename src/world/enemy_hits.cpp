#include "world/enemy_hits.h"

#include <array>
#include <cstdlib>

#include "sound/sound_system.h"
#include "world/boss.h"
#include "world/boss_hits.h"
#include "world/enemy_common.h"
#include "world/hit_rules.h"
#include "world/sparks.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kBouncerKind = 7;
constexpr int32_t kSprayerKind = 8;

// Small enemies are nudged up by each cell that counts (20 pixels off the
// rows above and below, 5 off their own row), so the blast shows higher.
int32_t NudgedHit(const World& w, Enemy& e) {
  constexpr std::array<int32_t, 3> kRows{-1, 0, 1};
  constexpr std::array<int32_t, 3> kLift{80, 20, 80};
  std::array<int64_t, 3> cells{};
  for (size_t i = 0; i < kRows.size(); ++i) cells[i] = EnemyCell(e, kRows[i], 0);
  int32_t hit = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int32_t v = CountedShot(w, cells[i]);
    if (v == 0) continue;
    hit = v;
    e.Y -= kLift[i];
  }
  return hit;
}

// Kind 7: a shot on the front, five cells ahead, is caught (the first one
// found); while flying, its body takes hits; a charged shot always counts.
int32_t BouncerHit(const World& w, const Enemy& e) {
  int32_t hit = 0;
  for (int32_t row = 1; row <= 4 && hit == 0; ++row) hit = -CountedShot(w, EnemyCell(e, row, -5));
  if (e.State == 0) ScanColumn(w, e, 0, -2, 0, hit);
  const int32_t number = std::abs(hit);
  if (number != 0 && w.shots.ShotTable[number].Type == kShotCharged) hit = number;
  return hit;
}

void DestroyPlain(World& w, WorldPort& out, Enemy& e, PlayerShot& shot) {
  MarkDestroyed(w, e);
  if (shot.Type == kShotNormal) shot.Type = 0;  // a charged shot flies on
  SpawnSparks(w, shot.X, shot.Y, 17, 1);
  if (e.Kind == kBouncerKind) SpawnSparks(w, shot.X + 60, shot.Y, 17, 1);
  PlayEffectAt(out, out.Sound().SndStart, PixelX(e));
  e.Flag = 0;
  // A normal shot only knocks kind 7 down: it falls instead of exploding.
  if (e.Kind == kBouncerKind && shot.Type == 0) e.State = 1;
}

// Only a charged shot destroys an armoured enemy, and it flies on.
void StrikeArmour(World& w, WorldPort& out, Enemy& e, PlayerShot& shot, int32_t d) {
  if (shot.Type == kShotNormal) DeflectShot(out, e, shot, d);
  if (shot.Type != kShotCharged) return;
  MarkDestroyed(w, e);
  ThrowArmourBlast(w, out, e, shot);
  e.Flag = 0;
}

// A normal shot caught by kind 7's front is destroyed; the enemy is unharmed.
void CatchOnFront(World& w, WorldPort& out, Enemy& e, PlayerShot& shot) {
  shot.Type = 0;
  e.Link = 0;
  PlayEffectAt(out, out.Sound().SndKin, PixelX(e));
  SpawnSparks(w, shot.X + 40, shot.Y, 5, 2);
  e.Flag = 0;
}

}  // namespace

int32_t TestEnemyHit(World& w, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  int32_t hit = 0;
  switch (e.Kind) {
    case 1:
    case 10:
      ScanColumn(w, e, 0, 0, 5, hit);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
      hit = NudgedHit(w, e);
      break;
    case 8:
      ScanColumn(w, e, 0, -1, 1, hit);
      break;
    case 7:
      hit = BouncerHit(w, e);
      break;
    case 6:
    case 11:
    case 12:
    case 13:
      ScanColumn(w, e, 2, 0, 5, hit);
      break;
    case kBossMiddle:
    case kBossBody:
    case kBossHead:
      hit = TestBossHit(w, slot);
      break;
    default:
      break;
  }
  return hit;
}

void ResolveEnemyHit(World& w, WorldPort& out, int32_t slot, int32_t hit) {
  if (hit == 0 || std::abs(hit) > kShotSlots) return;
  Enemy& e = w.enemies.Slot[slot];
  PlayerShot& shot = w.shots.ShotTable[std::abs(hit)];
  if (hit < 0) {
    CatchOnFront(w, out, e, shot);
    return;
  }
  switch (e.Kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
    case 10:
      DestroyPlain(w, out, e, shot);
      break;
    case kSprayerKind:
      if (e.Flag == 0) {  // closed
        e.Y -= 80;
        DestroyPlain(w, out, e, shot);
      } else {
        StrikeArmour(w, out, e, shot, 10);
      }
      break;
    case 6:
    case 11:
    case 12:
    case 13:
      StrikeArmour(w, out, e, shot, 20);
      break;
    case kBossMiddle:
    case kBossBody:
    case kBossHead:
      StrikeBossPart(w, out, slot, hit);
      break;
    default:
      break;
  }
}
