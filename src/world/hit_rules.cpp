/*
 * Turns grid cells into hits and carries out the results that several enemy kinds share.
 */
#include "world/hit_rules.h"

#include "sound/sound_system.h"
#include "world/enemy_common.h"
#include "world/sparks.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

int32_t CountedShot(const World& w, int64_t cell) {
  const int32_t v = w.shots.ShotGrid.At(cell);
  // A grid cell can still name a shot spent on an earlier enemy; the Type test below drops it.
  if (v == 0 || v > kShotSlots) return 0;
  return w.shots.ShotTable[v].Type > 0 ? v : 0;
}

void ScanColumn(const World& w, const Enemy& e, int32_t column, int32_t first, int32_t last,
                int32_t& hit) {
  for (int32_t row = first; row <= last; ++row) {
    const int32_t v = CountedShot(w, EnemyCell(e, row, column));
    // Left alone when nothing counts, so a hit found by the caller beforehand survives.
    if (v != 0) hit = v;
  }
}

void DeflectShot(WorldPort& out, const Enemy& e, PlayerShot& shot, int32_t d) {
  PlayEffectAt(out, out.Sound().SndKin, PixelX(e));
  shot.DX = 10;
  // With the enemy at y 100 and d 20, a shot at 119 goes up and one at 120 goes down.
  shot.DY = shot.Y < PixelY(e) + d ? -10 : 10;
}

void MarkDestroyed(World& w, Enemy& e) {
  w.Score += 1;
  e.State = kEnemyDestroyed;
  // Link now counts blast frames, so its former meaning is lost.
  e.Link = 0;
}

void ThrowArmourBlast(World& w, WorldPort& out, const Enemy& e, const PlayerShot& shot) {
  PlayEffectAt(out, out.Sound().SndDokan, PixelX(e));
  SpawnSparks(w, shot.X, shot.Y, 17, 1);
  SpawnSparks(w, shot.X + 100, shot.Y + 20, 30, 1);
}
