/*
 * Maps an enemy's kind number to the function that runs it each frame. Kinds 11 to 13 share one
 * behaviour, as do the three boss parts. Other numbers give null, so test the result before
 * calling it.
 */
#include "world/boss.h"
#include "world/enemy_kinds.h"

EnemyBehaviour BehaviourOf(int32_t kind) {
  switch (kind) {
    case 1:
      return UpdateCircler;
    case 2:
      return UpdateCrosser;
    case 3:
      return UpdateArcer;
    case 4:
      return UpdateSpinner;
    case 5:
      return UpdateChain;
    case 6:
      return UpdateGunship;
    case 7:
      return UpdateBouncer;
    case 8:
      return UpdateSprayer;
    case 9:
      return UpdateHomer;
    case 10:
      return UpdateRunner;
    case 11:
    case 12:
    case 13:
      return UpdateEscort;
    case kBossMiddle:
    case kBossBody:
    case kBossHead:
      return UpdateBossPart;
    default:
      return nullptr;
  }
}
