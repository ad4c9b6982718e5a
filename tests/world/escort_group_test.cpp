/*
 * Tests the four enemies that script code 11 spawns together, mostly by calling UpdateEscort for
 * one slot at a time so that the others stand still. Slot 60 leads and the other three link to it.
 * An escort in slot 62 falls away once the leader is gone, while the one in slot 61 can break off
 * and home in on the craft.
 */
#include <gtest/gtest.h>

#include "support/world_scene.h"
#include "world/boss.h"
#include "world/enemies.h"
#include "world/enemy_common.h"
#include "world/stage_script.h"

namespace {

constexpr int kLeader = 60, kFirst = 61, kLeft = 62, kSecond = 63;

class EscortGroupTest : public WorldScene {
 protected:
  // Code 11 brings its own positions, heading and speed, so the zeros have no effect.
  EscortGroupTest() { SpawnScripted(game->world, *game, 11, 0, 0, 0, 0, 0); }
};

TEST_F(EscortGroupTest, TheGroupFliesLeftTogether) {
  game->s.CraftX = 0;
  UpdateEscort(game->world, *game, kLeader);
  UpdateEscort(game->world, *game, kLeft);
  // Speed 15 at heading 180 takes 15 quarter pixels off X in one update.
  EXPECT_EQ(E(kLeader).X, 4 * 680 - 15);
  EXPECT_EQ(E(kLeft).X, 4 * 665 - 15);
  EXPECT_EQ(E(kLeft).Counter, 0);
}

TEST_F(EscortGroupTest, EscortsDropAwayOnceTheLeaderIsGone) {
  RemoveEnemy(game->world, kLeader);
  const int32_t y = E(kLeft).Y;
  UpdateEscort(game->world, *game, kLeft);
  EXPECT_EQ(E(kLeft).Counter, 1);
  EXPECT_EQ(E(kLeft).Y, y + 8);
}

TEST_F(EscortGroupTest, HomingEscortStartsNearTheCraftLungesOnceAndKeepsToItsCap) {
  E(kFirst).X = 4 * 400;  // within 400 pixels of the craft at x 100, and below x 550
  UpdateEscort(game->world, *game, kFirst);  // frame 2 -> 3, and it starts homing
  EXPECT_EQ(E(kFirst).Flag, 1);
  EXPECT_EQ(E(kFirst).Frame, 3);
  // Taken after homing began, so the 128 units, or 32 pixels, are measured over the next two
  // updates.
  const int32_t x = E(kFirst).X;
  UpdateEscort(game->world, *game, kFirst);  // 3 -> 4
  EXPECT_EQ(E(kFirst).Frame, 4);
  UpdateEscort(game->world, *game, kFirst);  // 4 -> 5: the lunge
  EXPECT_EQ(E(kFirst).Frame, 5);
  EXPECT_LE(E(kFirst).X, x - 128);
  for (int i = 0; i < 40; ++i) UpdateEscort(game->world, *game, kFirst);
  EXPECT_EQ(E(kFirst).VX, -4 * 6);  // the cap of the first escort
  EXPECT_GE(E(kFirst).Frame, 6);
  EXPECT_LE(E(kFirst).Frame, 13);
  EXPECT_EQ(E(kFirst).Timer2, 0);  // facing left
}

TEST_F(EscortGroupTest, OnlyChargedShotsDestroyEscorts) {
  for (int slot : {kLeader, kFirst, kLeft, kSecond}) E(slot).X = 4 * 300;
  E(kFirst).Flag = 1;  // already homing: it stays put on its own velocity
  game->s.CraftX = 600;
  ShotInCell(1, EnemyCell(E(kLeft), 0, 2), kShotNormal, 300, 300);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(kLeft).State, 0);
  // A straight shot leaves FireShot with a DX of 35; here it must end up at 10.
  EXPECT_EQ(Shot(1).DX, 10);
}

}  // namespace
