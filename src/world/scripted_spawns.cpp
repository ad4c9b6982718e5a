#include "sound/music.h"
#include "sound/sound_system.h"
#include "world/enemy_table.h"
#include "world/stage_script.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kChainBodySegments = 6;

// Kind 5: a head, six body segments and a tail; nothing when the head finds no slot.
void SpawnChain(World& w, int32_t x, int32_t y, int32_t angle, int32_t speed, int32_t mode) {
  const int32_t head = SpawnEnemy(w, 5, x, y - 5, angle, speed, 0, 20, 7, 0, 0, mode);
  if (head <= 0) return;
  for (int32_t i = 0; i < kChainBodySegments; ++i) {
    SpawnEnemy(w, 5, x + 30 + 15 * i, y, angle, speed, 1, 50 * (i + 1), 6 - i, 0, head, mode);
  }
  SpawnEnemy(w, 5, x + 125, y - 3, angle, speed, 2, 300, 0, 0, head, mode);
}

// Code 11: the leader and its three escorts; the script's position is not used.
void SpawnEscortGroup(World& w, int32_t mode) {
  const int32_t leader = SpawnEnemy(w, 12, 680, 406, 180, 15, 0, 0, 0, 0, 0, mode);
  if (leader <= 0) return;
  SpawnEnemy(w, 13, 638, 371, 180, 15, 0, 6, 2, 0, leader, mode);
  SpawnEnemy(w, 11, 665, 370, 180, 15, 0, 0, 0, 0, leader, mode);
  SpawnEnemy(w, 13, 640, 370, 180, 15, 0, 10, 0, 0, leader, mode);
}

// Code 12: the boss parts hang on the anchor, which enters from the right.
void SpawnBoss(World& w, WorldPort& out, int32_t mode) {
  if (out.MusicOff() == 0 && out.Dying() == 0) PlayMusic(out.Sound(), out, 2);
  BossState& boss = w.boss;
  boss.BossAngle = 180;
  boss.BossSpeed = 16;
  boss.BossX = 2560;
  boss.BossY = 1080;
  for (const int32_t kind : {15, 14, 16}) SpawnEnemy(w, kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, mode);
}

}  // namespace

void SpawnScripted(World& w, WorldPort& out, int32_t code, int32_t x, int32_t y, int32_t angle,
                   int32_t speed, int32_t mode) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
      SpawnEnemy(w, code, x, y, angle, speed, 0, 0, 0, 0, 0, mode);
      break;
    case 5:
      SpawnChain(w, x, y, angle, speed, mode);
      break;
    case 8:
      SpawnEnemy(w, 8, x, y, angle, speed, 0, 0, 0, 0, 20, mode);
      break;
    case 10:
      SpawnEnemy(w, 10, x, y, angle, speed, 0, 1740, 0, 0, 0, mode);
      break;
    case 11:
      SpawnEscortGroup(w, mode);
      break;
    case 12:
      SpawnBoss(w, out, mode);
      break;
    default:
      break;
  }
}
