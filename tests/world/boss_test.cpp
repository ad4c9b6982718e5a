/*
 * Drives a three-part boss through its movement, weak spots, destruction and attacks. The
 * constructor spawns it, Hold fixes the anchor and the ages, and ShotOnPart then places a shot
 * where the next UpdateEnemies will find it. Call Hold first, because the shot's cell depends on
 * the position it sets. Phase tells which part can be destroyed: 0 the head, 1 the middle, 2 the
 * body, and 3 is the finale. Positions are held in quarter pixels, so the part offsets 212, 268
 * and 504 are 53, 67 and 126 pixels.
 */
#include "world/boss.h"

#include <gtest/gtest.h>

#include "support/world_scene.h"
#include "world/aim_angle.h"
#include "world/enemies.h"
#include "world/enemy_common.h"
#include "world/stage_script.h"

namespace {

constexpr int kBody = 60, kMiddle = 61, kHead = 62;

class BossTest : public WorldScene {
 protected:
  BossTest() { SpawnScripted(game->world, *game, 12, 0, 0, 0, 0, 0); }
  // Holds the anchor still at (x, y) pixels, every part at the given age.
  void Hold(int x, int y, int32_t age) {
    game->world.boss.BossX = 4 * x;
    game->world.boss.BossY = 4 * y;
    game->world.boss.BossSpeed = 0;
    // An update raises Age before using it, so one less is stored here.
    for (int slot : {kBody, kMiddle, kHead}) E(slot).Age = age - 1;
  }
  // A shot counting only in row `row`, column 2 of the part where its next
  // update will put it (found by a trial update that is then undone).
  void ShotOnPart(int slot, int32_t row, int32_t type) {
    // Only the boss state, this part and the random generator are put back after the trial; the
    // grids are cleared instead. Anything else the trial update changes stays changed.
    const BossState boss = game->world.boss;
    const Enemy part = E(slot);
    const RandomGenerator random = game->world.random;
    UpdateBossPart(game->world, *game, slot);
    const int64_t cell = EnemyCell(E(slot), row, 2);
    game->world.boss = boss;
    E(slot) = part;
    game->world.random = random;
    ClearGrids(game->world);
    ShotInCell(1, cell, type, 300, 300);
  }
};

TEST_F(BossTest, PartsHangOnTheAnchorWhichTheBodyMoves) {
  UpdateEnemies(game->world, *game);
  // All three parts are expected on the moved anchor, 2544, so the body has to move it before the
  // others are placed in the same pass.
  const int32_t x = 2560 - 16;  // heading 180 at speed 16
  EXPECT_EQ(game->world.boss.BossX, x);
  EXPECT_EQ(E(kHead).X, x);
  EXPECT_EQ(E(kHead).Y, 1080 - 212);
  EXPECT_EQ(E(kMiddle).X, x + 268);
  EXPECT_EQ(E(kBody).X, x + 504);
  EXPECT_EQ(E(kBody).Y, 1080);
}

TEST_F(BossTest, EntranceTurnsAtItsAges) {
  struct Case {
    int32_t age, angle;
  };
  for (const Case c : {Case{120, 180}, Case{121, 90}, Case{201, 270}, Case{231, 200}, Case{291, 45},
                       Case{361, 0}, Case{399, 0}}) {
    // Reset for each case, so the result shows what this one update did. Age 399 still gives 0,
    // which means the heading is set throughout the last stretch and not just at 361.
    game->world.boss.BossAngle = 180;
    E(kHead).Age = c.age - 1;
    UpdateBossPart(game->world, *game, kHead);
    EXPECT_EQ(game->world.boss.BossAngle, c.angle) << c.age;
  }
}

TEST_F(BossTest, AfterTheEntranceTheDrivingPartAimsAboveTheCraftThenAtTheCentre) {
  Hold(300, 200, 400);
  UpdateBossPart(game->world, *game, kHead);
  // The head sits 53 pixels above the anchor, so it aims from y = 200 - 53 = 147.
  EXPECT_EQ(game->world.boss.BossAngle, AimAngle(300, 147, 100, 140));
  EXPECT_EQ(E(kHead).Timer, 1);
  E(kHead).Timer = 200;
  UpdateBossPart(game->world, *game, kHead);
  EXPECT_EQ(game->world.boss.BossAngle, AimAngle(300, 147, 400, 240));
  E(kMiddle).Timer = 401;  // not the driving part in phase 0
  UpdateBossPart(game->world, *game, kMiddle);
  EXPECT_EQ(E(kMiddle).Timer, 401);
}

TEST_F(BossTest, BodyAnchorsAtSpeedEightInPhaseTwoAndStaysInTheField) {
  game->world.Phase = 2;
  // In quarter pixels this is (2400, 2000), beyond the limits of 2000 and 1800 that the update
  // applies, which are pixels 500 and 450.
  Hold(600, 500, 500);
  game->world.boss.BossAngle = 0;
  UpdateBossPart(game->world, *game, kBody);
  EXPECT_EQ(game->world.boss.BossX, 2000);  // 2400 + 8, then held within the field
  EXPECT_EQ(game->world.boss.BossY, 1800);
  EXPECT_EQ(game->world.boss.BossSpeed, 32);  // shows only once the body is gone
}

TEST_F(BossTest, HeadWeakCellCountsOnlyAfterAgeOneSeventy) {
  Hold(300, 200, 170);
  ShotOnPart(kHead, 17, kShotCharged);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.Phase, 0);
  EXPECT_EQ(Shot(1).DX, 10);  // deflected

  Hold(300, 200, 171);
  ShotOnPart(kHead, 17, kShotCharged);
  const int32_t score = game->world.Score;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.Phase, 1);
  EXPECT_EQ(E(kHead).State, kEnemyDestroyed);
  EXPECT_EQ(Shot(1).Type, 0);  // used up
  EXPECT_EQ(game->world.Score, score + 1);
}

TEST_F(BossTest, NormalShotsAndShotsOffTheWeakCellAreBentAway) {
  struct Case {
    int32_t row, type;
  };
  // The first case has the right cell but the wrong shot, the second the right shot but the wrong
  // cell. Type is unchanged because a bent shot flies on.
  for (const Case c : {Case{17, kShotNormal}, Case{5, kShotCharged}}) {
    Hold(300, 200, 300);
    ShotOnPart(kHead, c.row, c.type);
    UpdateEnemies(game->world, *game);
    EXPECT_EQ(game->world.Phase, 0);
    EXPECT_EQ(E(kHead).State, 0);
    EXPECT_EQ(Shot(1).DX, 10);
    EXPECT_EQ(Shot(1).Type, c.type);
  }
}

TEST_F(BossTest, PartsFallInTurnAndTheBodyEndsInTheFinale) {
  game->world.Phase = 1;
  RemoveEnemy(game->world, kHead);
  Hold(200, 200, 500);
  ShotOnPart(kBody, 7, kShotCharged);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.Phase, 1);  // the body is not the active part yet
  Hold(200, 200, 500);
  ShotOnPart(kMiddle, 10, kShotCharged);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.Phase, 2);
  const int live = game->world.LiveEnemyCount;
  Hold(200, 200, 500);
  ShotOnPart(kBody, 8, kShotCharged);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.Phase, 3);
  EXPECT_EQ(game->world.LiveEnemyCount, live + 24);
  // The 24 pieces leave 15 degrees apart in two rings: odd slots at 30, 60 up to 360 with speed
  // 12, even slots at 15, 45 up to 345 with speed 24.
  for (int j = 1; j <= 12; ++j) {
    EXPECT_EQ(E(2 * j - 1).Kind, 4);
    EXPECT_EQ(E(2 * j - 1).Angle, 30 * j);
    EXPECT_EQ(E(2 * j - 1).Speed, 12);
    EXPECT_EQ(E(2 * j).Angle, 30 * j - 15);
    EXPECT_EQ(E(2 * j).Speed, 24);
  }
}

TEST_F(BossTest, BeamAndBodyContactHitTheCraftWhateverItsInvincibility) {
  Hold(300, 200, 100);
  game->s.CraftX = 100;
  game->s.CraftY = 150;  // in front of the head, within the beam
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.CraftHit, 1);
  Hold(300, 200, 100);
  game->s.CraftY = 300;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.CraftHit, 0);  // the body clears it every frame
  Hold(100, 200, 300);
  // The body hangs 126 pixels right of the anchor, so this puts the craft 50 pixels inside its
  // left edge.
  game->s.CraftX = 100 + 126 + 50;
  game->s.CraftY = 250;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(game->world.CraftHit, 1);
}

TEST_F(BossTest, HeadFiresThreeOfEveryFourVolleyTicks) {
  Hold(300, 200, 200);
  for (int tick = 0; tick < 4; ++tick) {
    // Makes the four updates run at ages 200, 208, 216 and 224, skipping the frames between.
    E(kHead).Age = 8 * (tick + 25) - 1;
    UpdateBossPart(game->world, *game, kHead);
  }
  EXPECT_EQ(ActiveEnemyShots(*game), 3);
  EXPECT_EQ(game->world.boss.BossVolley, 0);
}

TEST_F(BossTest, MotesFallInAndAreRebornFurtherOut) {
  Hold(300, 200, 30);
  game->world.MoteRadius[1] = 5;
  game->world.MoteRadius[2] = 70;
  // A copy taken before the update replays the same draws. The check holds only while the reborn
  // mote's radius is the first draw the update makes.
  RandomGenerator expected = game->world.random;
  UpdateBossPart(game->world, *game, kHead);
  // The mote is placed with its old radius, 70, and the radius shrinks to 60 afterwards.
  EXPECT_EQ(game->world.boss.MoteX[2], PolarX(game->world, 60, 70) + 300);
  EXPECT_EQ(game->world.MoteRadius[2], 60);
  EXPECT_EQ(game->world.MoteRadius[1], expected.Below(60) + 40);
}

}  // namespace
