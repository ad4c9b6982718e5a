/*
 * Runs UpdateEnemies over hand-placed enemies and checks hits, blasts and removal at the field's
 * edge. A hit goes through the shot grid: UpdateShots, or ShotInCell in its place, leaves a shot's
 * slot number in cells, and UpdateEnemies looks up that shot and destroys the enemy if the shot is
 * still live. UpdateShots therefore has to run first. A destroyed enemy keeps its slot while its
 * blast plays and is then removed.
 */
#include "support/world_scene.h"
#include "world/enemies.h"
#include "world/enemy_common.h"
#include "world/world.h"

namespace {

using EnemyUpdateTest = WorldScene;

// Kind 9 with speed 0 never moves: a still target for the hit rules.
constexpr int kStill = 9;

TEST_F(EnemyUpdateTest, TheLowerSlotTakesANormalShotAndTheOtherIsSpared) {
  const int a = Spawn(kStill, 300, 200);
  const int b = Spawn(kStill, 300, 200);
  AimShot(1, 305, 205);
  UpdateShots(game->world, *game);
  UpdateEnemies(game->world, *game);
  // Slot a is handled first and uses up the shot by setting its Type to 0, so b finds no live shot
  // in the same cells.
  EXPECT_EQ(E(a).State, kEnemyDestroyed);
  EXPECT_EQ(E(b).State, 0);
  EXPECT_EQ(Shot(1).Type, 0);
  EXPECT_EQ(game->world.Score, 1);
}

TEST_F(EnemyUpdateTest, AChargedShotDestroysEverythingOnItsPathAndFliesOn) {
  const int small = Spawn(kStill, 300, 200);
  const int gunship = Spawn(6, 280, 190);
  AimShot(1, 305, 205, kShotCharged);
  UpdateShots(game->world, *game);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(small).State, kEnemyDestroyed);
  EXPECT_EQ(E(gunship).State, kEnemyDestroyed);
  EXPECT_EQ(Shot(1).Type, kShotCharged);
  EXPECT_EQ(game->world.Score, 2);
}

TEST_F(EnemyUpdateTest, DestructionScoresSparksSoundsAndLiftsSmallEnemies) {
  EnableSound();
  const int s = Spawn(kStill, 300, 200);                // cell (37, 25)
  ShotInCell(3, 37 + 24 * 128, kShotNormal, 310, 190);  // row -1
  ShotInCell(4, 37 + 25 * 128, kShotNormal, 311, 191);  // row 0: examined last, it counts
  UpdateEnemies(game->world, *game);
  // The lift totals 100 quarter pixels, from 800 to 700, which is 25 pixels.
  EXPECT_EQ(E(s).Y, 800 - 80 - 20);
  EXPECT_EQ(Shot(4).Type, 0);
  EXPECT_EQ(Shot(3).Type, kShotNormal);
  EXPECT_EQ(E(s).Link, 1);  // blast frame 0 drawn this frame
  int sparks = 0;
  for (int i = 1; i <= kSparkSlots; ++i) sparks += game->world.sparks.Slot[i].On;
  EXPECT_EQ(sparks, 17);
  // The x of 311 shows that the sparks start at the shot that counted; the other one is at 310.
  EXPECT_EQ(game->world.sparks.Slot[1].X, 311);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].first, "start.wav");
}

TEST_F(EnemyUpdateTest, AStaleNumberOfAFinishedShotDoesNotCount) {
  const int s = Spawn(kStill, 300, 200);
  ShotInCell(2, 37 + 25 * 128);
  Shot(2).Type = 0;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, 0);
  EXPECT_EQ(game->world.Score, 0);
}

TEST_F(EnemyUpdateTest, TheBlastRunsSixFramesThenTheSlotIsFreed) {
  BuildFrameTables(game->frames);
  const int s = Spawn(kStill, 300, 200);
  E(s).State = kEnemyDestroyed;
  const int lefts[] = {0, 65, 129, 193, 257, 321};
  // Kind is checked before each update, so the slot must survive five updates and be freed by the
  // sixth, which still draws its frame.
  for (int frame = 0; frame <= 5; ++frame) {
    EXPECT_EQ(E(s).Kind, kStill) << frame;
    ClearScreen();
    UpdateEnemies(game->world, *game);
    EXPECT_TRUE(Drawn(300, 200, lefts[frame], 352, lefts[frame] + 62, 414)) << frame;
  }
  EXPECT_EQ(E(s).Kind, 0);
  EXPECT_EQ(game->world.LiveEnemyCount, 0);
}

TEST_F(EnemyUpdateTest, AGunshipBurstsInThreePlaces) {
  const int s = Spawn(6, 300, 200);
  E(s).State = kEnemyDestroyed;
  ClearScreen();
  UpdateEnemies(game->world, *game);
  // Read after the update, which may have moved the gunship.
  const int x = PixelX(E(s)), y = PixelY(E(s));
  for (auto [dx, dy] : {std::pair{0, 0}, {50, 30}, {100, 15}}) {
    EXPECT_EQ(Pixel(x + dx + 30, y + dy + 30), Pattern(30, 352 + 30)) << dx;
  }
}

TEST_F(EnemyUpdateTest, EnemiesLeavingTheFieldAreRemovedWithoutABlast) {
  struct Case {
    int x, y, age, phase;
    bool removed;
  };
  // Limits are in quarter pixels. In phase 0 the right edge, 2560 or pixel 640, does not count
  // until age 51, which gives enemies spawned beyond it, at pixel 660 for example, time to fly in;
  // in phase 3 it counts at once. Phase 3 also removes at x -201 and phase 4 at y 2121, both still
  // allowed in phase 0.
  for (const Case& c :
       {Case{-801, 0, 0, 0, true}, Case{-800, 0, 0, 0, false}, Case{2561, 0, 50, 0, false},
        Case{2561, 0, 51, 0, true}, Case{0, -401, 0, 0, true}, Case{0, 2521, 0, 0, true},
        Case{-201, 0, 0, 3, true}, Case{2561, 0, 0, 3, true}, Case{0, 2121, 0, 4, true},
        Case{0, 2120, 0, 4, false}}) {
    StartWorldPass(game->world);
    game->world.Phase = c.phase;
    const int s = Spawn(kStill, 0, 0);
    E(s).X = c.x;
    E(s).Y = c.y;
    E(s).Age = c.age - 1;  // the behaviour counts it up first
    UpdateEnemies(game->world, *game);
    EXPECT_EQ(E(s).Kind == 0, c.removed) << c.x << "," << c.y << " age " << c.age;
    EXPECT_EQ(game->world.Score, 0);
  }
}

TEST_F(EnemyUpdateTest, NothingHappensOnceTheWipeCoversTheScreen) {
  const int s = Spawn(2, 300, 200, 180, 40);
  game->s.WipeWidth = 639;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).Age, 0);
  EXPECT_EQ(E(s).X, 1200);
}

TEST_F(EnemyUpdateTest, EnemiesAnywhereStayInsideTheGrids) {
  // At 2000000000 the row is 62500000 and the cell number about 8000000000, more than a 32-bit
  // integer can hold.
  const int32_t far[] = {-2000000000, -90000, 90000, 2000000000};
  for (int32_t x : far) {
    for (int32_t y : far) {
      StartWorldPass(game->world);
      for (int kind = 1; kind <= 10; ++kind) {
        const int s = Spawn(kind, 0, 0);
        E(s).X = x;
        E(s).Y = y;
      }
      UpdateEnemies(game->world, *game);
    }
  }
  // Nothing far away is dangerous on the screen.
  for (int64_t c = -1000; c <= 9000; ++c) ASSERT_EQ(game->world.shots.DangerGrid.At(c), 0) << c;
}

}  // namespace
