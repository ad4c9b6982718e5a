/*
 * Spawns enemies of kinds 1 to 10 and checks their movement, timers, shots, drawing and reaction
 * to hits after a set number of frames. Frames clears the grids before every update, which would
 * wipe a shot placed with ShotInCell, so the tests of hits call UpdateEnemies directly. SpawnEnemy
 * takes whole pixels while X and Y are held in quarter pixels. A grid cell is 8 pixels square and
 * numbered column + 128 * row. The expected aims put the craft at (100, 240) unless a test moves
 * it.
 */
#include <set>

#include "support/world_scene.h"
#include "world/aim_angle.h"
#include "world/enemies.h"
#include "world/enemy_common.h"
#include "world/world.h"

namespace {

class EnemyKindsTest : public WorldScene {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ClearGrids(game->world);
      UpdateEnemies(game->world, *game);
    }
  }
  int Sparks() {
    int n = 0;
    for (int i = 1; i <= kSparkSlots; ++i) n += game->world.sparks.Slot[i].On;
    return n;
  }
  std::set<int64_t> DangerCells() {
    std::set<int64_t> cells;
    // Scans the whole range the grid can hold, so a mark outside the screen would be found as
    // well.
    for (int64_t c = CellGrid::kLowest; c <= CellGrid::kHighest; ++c) {
      if (game->world.shots.DangerGrid.At(c) != 0) cells.insert(c);
    }
    return cells;
  }
};

TEST_F(EnemyKindsTest, DangerMarksWaitForTheScreen) {
  const int s = Spawn(9, 641, 200);
  Frames(1);
  EXPECT_TRUE(DangerCells().empty());
  // 2559 quarter pixels is 639.75 pixels, the last position left of 640, and falls in column 639 /
  // 8 = 79.
  E(s).X = 2559;
  Frames(1);
  EXPECT_EQ(DangerCells(), (std::set<int64_t>{79 + 25 * 128, 79 + 26 * 128}));  // Stamp2
}

TEST_F(EnemyKindsTest, EachKindDrawsItsFirstFrame) {
  struct Case {
    int kind, timer, dx, dy, left, top, right, bottom;
  };
  // dx and dy are the offset of the picture from the enemy's position, and the last four numbers
  // are its rectangle in the source image. Kind 7 appears twice because it is drawn in two pieces.
  // Kind 10 needs a timer of 800, its floor height in quarter pixels, which is the y = 200 it is
  // spawned at.
  for (const Case& c :
       {Case{1, 0, 0, 0, 1, 0, 62, 56}, Case{2, 0, 0, 0, 193, 0, 254, 20},
        Case{3, 0, 0, 0, 321, 0, 383, 31}, Case{4, 0, 0, -11, 193, 65, 252, 95},
        Case{5, 0, 0, 0, 0, 98, 30, 126}, Case{6, 0, 0, 0, 322, 134, 508, 191},
        Case{7, 0, 0, 0, 130, 130, 170, 173}, Case{7, 0, 10, -10, 96, 130, 126, 148},
        Case{8, 0, 0, 0, 0, 257, 32, 289}, Case{9, 0, 0, 0, 33, 226, 63, 253},
        Case{10, 800, 0, 0, 65, 321, 127, 360}}) {
    StartWorldPass(game->world);
    ClearScreen();
    SpawnEnemy(game->world, c.kind, 300, 200, 180, 0, 0, c.timer, 0, 0, 50, 0);
    Frames(1);
    EXPECT_TRUE(Drawn(300 + c.dx, 200 + c.dy, c.left, c.top, c.right, c.bottom)) << c.kind;
  }
}

// Kind 1
TEST_F(EnemyKindsTest, CirclerNearTheCraftStartsCirclingAtOnce) {
  const int near = SpawnEnemy(game->world, 1, 350, 200, 180, 40, 0, 0, 0, 0, 0, 0);
  const int far = SpawnEnemy(game->world, 1, 500, 200, 180, 40, 0, 0, 0, 0, 0, 0);
  Frames(2);
  // The far one has simply counted two frames. The near one skips ahead to 31 and has already
  // begun to turn, 4 degrees on and 3 slower.
  EXPECT_EQ(E(near).Timer2, 31);
  EXPECT_EQ(E(near).Angle, 184);
  EXPECT_EQ(E(near).Speed, 37);
  EXPECT_EQ(E(far).Timer2, 2);
  EXPECT_EQ(E(far).Angle, 180);
}

TEST_F(EnemyKindsTest, CirclerFollowsACraftFarToTheRight) {
  game->s.CraftX = 500;
  const int s = SpawnEnemy(game->world, 1, 100, 240, 180, 40, 0, 0, 40, 0, 0, 0);
  Frames(1);
  EXPECT_EQ(E(s).X, 400 - 40 + 20);  // 5 pixels on top of its flight
}

TEST_F(EnemyKindsTest, CirclerFiresItsFanAtTimer20) {
  // Timer starts at 19, so the first update reaches 20. The three shots leave at 160, 180 and 200
  // degrees, from 10 pixels left of the enemy and 40 below it.
  const int s = SpawnEnemy(game->world, 1, 400, 200, 180, 0, 0, 19, 40, 0, 0, 0);
  Frames(1);
  ASSERT_EQ(ActiveEnemyShots(*game), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(EShot(i).Type, i + 1);
    EXPECT_EQ(EShot(i).Angle, 140 + 20 * i);
    EXPECT_EQ(EShot(i).Speed, 70);
    EXPECT_EQ(EShot(i).X, E(s).X - 40);
    EXPECT_EQ(EShot(i).Y, E(s).Y + 160);
  }
  Frames(20);  // Timer 40 starts the count again
  EXPECT_EQ(E(s).Timer, 0);
  EXPECT_EQ(ActiveEnemyShots(*game), 3);
}

// Kind 2
TEST_F(EnemyKindsTest, CrosserWithin200PixelsTurnsAndFiresInItsFirstFrame) {
  const int near = SpawnEnemy(game->world, 2, 250, 200, 180, 0, 0, 0, 0, 0, 0, 0);
  const int far = SpawnEnemy(game->world, 2, 350, 200, 180, 0, 0, 0, 0, 0, 0, 0);
  Frames(1);
  const int32_t aim = AimAngle(250, 200, 100, 240);
  EXPECT_EQ(E(near).Timer, 2);
  EXPECT_EQ(E(near).Frame, 1);
  // Adding 270 modulo 360 is a quarter turn back from the aim, so the enemy veers off sideways
  // while its shot goes straight at the craft.
  EXPECT_EQ(E(near).Angle, (aim + 270) % 360);
  ASSERT_EQ(ActiveEnemyShots(*game), 1);
  EXPECT_EQ(EShot(1).Angle, aim);
  EXPECT_EQ(EShot(1).Speed, 50);
  EXPECT_EQ(EShot(1).Y, 800 + 40);
  EXPECT_EQ(E(far).Timer, 0);
  EXPECT_EQ(E(far).Frame, 0);
}

TEST_F(EnemyKindsTest, CrosserModesAddShotsOnTheirRhythm) {
  game->s.CraftX = 0;
  game->s.CraftY = 0;
  SpawnEnemy(game->world, 2, 500, 300, 0, 0, 0, 0, 0, 0, 0, 2);
  Frames(40);
  EXPECT_EQ(ActiveEnemyShots(*game), 2);  // ages 20 and 40; the craft is too far for the turn
}

// Kind 3
TEST_F(EnemyKindsTest, ArcerWaitsThenBendsAndFiresOnce) {
  const int s = SpawnEnemy(game->world, 3, 600, 200, 180, 0, 0, 0, 0, 0, 0, 0);
  Frames(1);
  EXPECT_EQ(E(s).State, 0);
  EXPECT_EQ(E(s).Frame, 5);
  E(s).X = 450 * 4;
  Frames(1);
  EXPECT_EQ(E(s).State, 2);
  // The remainder keeps the starting heading between 80 and 129 whatever the slot, and the 2 is
  // the first frame's turn. At that rate the lowest, 82, needs 89 more frames to reach 260, so the
  // 100 frames below are enough for any slot.
  EXPECT_EQ(E(s).Angle, (16 * s + 240) % 50 + 80 + 2);
  EXPECT_EQ(E(s).Speed, 10);
  EXPECT_EQ(E(s).Frame, 1);
  Frames(100);
  EXPECT_EQ(E(s).Angle, 260);
  EXPECT_EQ(E(s).Frame, 4);
  ASSERT_EQ(ActiveEnemyShots(*game), 1);
  EXPECT_EQ(EShot(1).Speed, 40);
}

// Kind 4
TEST_F(EnemyKindsTest, SpinnerTurnsOnceByTheParityOfItsSlot) {
  const int odd = SpawnEnemy(game->world, 4, 400, 240, 180, 0, 0, 0, 0, 0, 0, 2);
  const int even = SpawnEnemy(game->world, 4, 400, 240, 180, 0, 0, 0, 0, 0, 0, 2);
  const int beyond = SpawnEnemy(game->world, 4, 500, 240, 180, 0, 0, 0, 0, 0, 0, 2);
  // The turn depends on whether the slot is odd or even, so the headings expected below hold only
  // if the first spawn got an odd one.
  ASSERT_EQ(odd % 2, 1);
  Frames(3);
  EXPECT_EQ(E(odd).Angle, 90);
  EXPECT_EQ(E(even).Angle, 270);
  EXPECT_EQ(E(odd).Mode, 0);
  EXPECT_EQ(E(beyond).Angle, 180);  // X 2000 is too far right to turn
  EXPECT_EQ(E(beyond).Mode, 2);
}

// Kind 5
TEST_F(EnemyKindsTest, ChainBreaksUpWhenItsHeadIsDestroyed) {
  const int head = SpawnEnemy(game->world, 5, 300, 200, 180, 0, 0, 20, 0, 0, 0, 1);
  // The tenth argument after the world links this segment to its head by slot number, which is how
  // the head's destruction reaches it.
  const int body = SpawnEnemy(game->world, 5, 330, 200, 180, 0, 1, 100, 0, 0, head, 1);
  const int tail = SpawnEnemy(game->world, 5, 360, 200, 180, 0, 2, 300, 0, 0, head, 1);
  ASSERT_EQ(head, 35);
  ShotInCell(1, EnemyCell(E(tail), -1, 0));  // the tail's destruction changes nothing
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(tail).State, kEnemyDestroyed);
  EXPECT_EQ(E(body).Scatter, 0);
  ShotInCell(2, EnemyCell(E(head), 0, 0));
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(head).State, kEnemyDestroyed);
  EXPECT_EQ(E(head).Flag, 0);
  EXPECT_EQ(E(body).Scatter, 1);
  EXPECT_EQ(E(body).Speed, 40);
  // The scatter heading comes from the slot, not from chance, and lies between 90 and 269: slot 36
  // would give 900 % 180 + 90 = 90.
  EXPECT_EQ(E(body).Angle, (25 * body) % 180 + 90);
  const int32_t y = E(body).Y;
  Frames(1);
  EXPECT_EQ(E(body).Y - y, PolarY(game->world, E(body).Angle, 40));  // no more wobble
}

// Kind 6
TEST_F(EnemyKindsTest, GunshipTracksTheCraftAndFiresBeams) {
  const int s = SpawnEnemy(game->world, 6, 500, 300, 180, 0, 0, 0, 0, 0, 0, 1);
  Frames(5);
  // The craft at y = 240 is above, so the gunship climbs 10 quarter pixels a frame, from 1200 to
  // 1150.
  EXPECT_EQ(E(s).Y, 1200 - 5 * 10);
  ASSERT_EQ(ActiveEnemyShots(*game), 1);  // the beam at age 5
  EXPECT_EQ(EShot(1).Type, kEnemyShotBeam);
  EXPECT_EQ(EShot(1).X, 2000 + 80);
}

TEST_F(EnemyKindsTest, GunshipFiresItsFanOnlyAtTheCraftAhead) {
  SpawnEnemy(game->world, 6, 500, 240, 180, 0, 0, 19, 0, 0, 0, 0);
  Frames(20);
  int fan = 0;
  // Beams may be in flight too, so only shots of type 5 are counted.
  for (int i = 1; i <= kEnemyShotSlots; ++i) fan += EShot(i).Active && EShot(i).Type == 5;
  EXPECT_EQ(fan, 5);
}

TEST_F(EnemyKindsTest, ArmourTurnsANormalShotAwayAndYieldsToACharge) {
  EnableSound();
  const int s = Spawn(6, 300, 200);  // cell (37, 25); column 2 is 39
  // Both shots lie in the same column, in rows 25 and 27. The row nearer the bottom is counted
  // last, so shot 2 is bent while shot 1 keeps its speed of 35, and a single sound plays.
  ShotInCell(1, 39 + 25 * 128, kShotNormal, 310, 210);
  ShotInCell(2, 39 + 27 * 128, kShotNormal, 310, 230);
  Frames(0);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, 0);
  EXPECT_EQ(Shot(2).DX, 10);
  EXPECT_EQ(Shot(2).DY, 10);  // below y + 20: bent downward
  EXPECT_EQ(Shot(1).DX, 35);  // only the last counted cell acts
  EXPECT_EQ(game->world.Score, 0);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].first, "kin.wav");
  ClearGrids(game->world);
  ShotInCell(3, 39 + 26 * 128, kShotCharged, 310, 215);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, kEnemyDestroyed);
  // The gunship does not use up the charged shot, which keeps its type and can go on to hit
  // something else.
  EXPECT_EQ(Shot(3).Type, kShotCharged);
  EXPECT_EQ(game->world.Score, 1);
  EXPECT_EQ(Sparks(), 17 + 30);
  EXPECT_EQ(Played().back().first, "dokan.wav");
}

// Kind 7
TEST_F(EnemyKindsTest, BouncerIsKnockedDownByANormalShotAndDestroyedByACharge) {
  const int s = SpawnEnemy(game->world, 7, 300, 200, 180, 0, 0, 0, 0, 0, 0, 0);
  E(s).Speed = 8;
  ShotInCell(1, EnemyCell(E(s), -1, 0));
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, 1);
  EXPECT_EQ(game->world.Score, 1);
  EXPECT_EQ(Shot(1).Type, 0);
  EXPECT_EQ(Sparks(), 34);
  // Read after the frame of the hit, so the next check measures one frame of the fall: 8 to the
  // left, with VY at 4.
  const int32_t x = E(s).X;
  Frames(1);
  EXPECT_EQ(E(s).X, x - 8);
  EXPECT_EQ(E(s).VY, 4);
  ShotInCell(2, EnemyCell(E(s), 0, 0), kShotNormal);  // its body no longer takes normal shots
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, 1);
  ShotInCell(3, EnemyCell(E(s), 2, -5), kShotCharged);  // a charge counts even on the front
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, kEnemyDestroyed);
  EXPECT_EQ(game->world.Score, 2);
}

TEST_F(EnemyKindsTest, BouncerFrontCatchesNormalShotsUnharmed) {
  EnableSound();
  const int s = Spawn(7, 300, 200);
  // Column -5 is the front, left of the body. Unlike the gunship's armour, where the last cell
  // counts, the first one found here takes its shot and the search ends, leaving shot 5 in flight.
  ShotInCell(4, EnemyCell(E(s), 3, -5), kShotNormal, 250, 220);
  ShotInCell(5, EnemyCell(E(s), 4, -5), kShotNormal, 250, 230);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(s).State, 0);
  EXPECT_EQ(Shot(4).Type, 0);  // the first front cell found
  EXPECT_EQ(Shot(5).Type, kShotNormal);
  EXPECT_EQ(game->world.Score, 0);
  EXPECT_EQ(Sparks(), 5);
  EXPECT_EQ(game->world.sparks.Slot[1].X, 290);
  EXPECT_EQ(Played()[0].first, "kin.wav");
}

TEST_F(EnemyKindsTest, FallingBouncerBouncesExceptOverTheSea) {
  for (int section : {1, 2}) {
    StartWorldPass(game->world);
    // Sparks counts every slot, so those of the previous section must go before the next one is
    // measured.
    ClearSparks(game->world);
    game->s.Section = section;
    const int s = SpawnEnemy(game->world, 7, 300, 459, 180, 0, 0, 0, 0, 0, 0, 1);
    E(s).VY = 8;
    Frames(1);
    // The fall gains 4 first, making 8 + 4 = 12. On land that speed is then reversed to -12; over
    // the sea it is kept and five sparks appear.
    EXPECT_EQ(E(s).VY, section == 2 ? 12 : -12) << section;
    EXPECT_EQ(Sparks(), section == 2 ? 5 : 0) << section;
  }
}

TEST_F(EnemyKindsTest, BouncerMarksEighteenCells) {
  Spawn(7, 300, 200);
  Frames(1);
  std::set<int64_t> expected;
  for (int row = 0; row <= 5; ++row) {
    // The enemy at (300, 200) starts in column 300 / 8 = 37 and row 200 / 8 = 25, so the marks run
    // from cell 3237 to cell 3879.
    for (int column = 0; column <= 2; ++column) expected.insert(37 + column + (25 + row) * 128);
  }
  EXPECT_EQ(DangerCells(), expected);
}

// Kind 8
TEST_F(EnemyKindsTest, SprayerOpensAfterTwentyFramesStopped) {
  const int s = SpawnEnemy(game->world, 8, 400, 200, 180, 8, 0, 0, 0, 0, 20, 0);
  Frames(20);
  EXPECT_EQ(E(s).State, 1);
  EXPECT_EQ(E(s).Frame, -1);
  // Flag, which marks the sprayer as open, rises on the 19th update after the stop, 39 updates
  // after the spawn.
  Frames(18);
  EXPECT_EQ(E(s).Flag, 0);
  Frames(1);
  EXPECT_EQ(E(s).Flag, 1);
}

TEST_F(EnemyKindsTest, SprayerIsArmouredOnlyWhileOpen) {
  const int closed = Spawn(8, 300, 200);
  ShotInCell(1, EnemyCell(E(closed), 1, 0), kShotNormal);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(closed).State, kEnemyDestroyed);
  EXPECT_EQ(E(closed).Y, 800 - 80);
  StartWorldPass(game->world);
  ClearGrids(game->world);
  const int open = Spawn(8, 300, 200);
  E(open).Flag = 1;
  ShotInCell(2, EnemyCell(E(open), 0, 0), kShotNormal, 300, 209);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(open).State, 0);
  EXPECT_EQ(Shot(2).DY, -10);  // above y + 10 (d is 10 for this kind): bent upward
  // The shot's cell is still marked, since nothing has cleared the grids, so the next update meets
  // the same shot again. At exactly y + 10 it is bent downward, which fixes the side the boundary
  // belongs to.
  Shot(2).Y = 210;
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(Shot(2).DY, 10);
  ShotInCell(3, EnemyCell(E(open), 0, 0), kShotCharged);
  UpdateEnemies(game->world, *game);
  EXPECT_EQ(E(open).State, kEnemyDestroyed);
  EXPECT_EQ(E(open).Flag, 0);
}

TEST_F(EnemyKindsTest, SprayerClosesOnlyAtFrameZeroAfterAge200) {
  const int s = SpawnEnemy(game->world, 8, 400, 200, 180, 0, 1, 0, 0, 0, 0, 0);
  E(s).Timer = 100;
  E(s).Age = 200;
  // The animation has twelve frames, 0 to 11. Age passes 200 on the first update, but the sprayer
  // waits eight more until the count wraps to 0, then leaves to the right at speed 60.
  E(s).Frame = 3;  // the next update shows 4
  Frames(1);
  EXPECT_EQ(E(s).State, 1);
  Frames(7);  // 5..11
  EXPECT_EQ(E(s).State, 1);
  Frames(1);  // 0
  EXPECT_EQ(E(s).State, 2);
  EXPECT_EQ(E(s).Angle, 0);
  EXPECT_EQ(E(s).Speed, 60);
  EXPECT_EQ(E(s).Flag, 0);
}

TEST_F(EnemyKindsTest, SprayerSpraysTwelveShotsThenRests) {
  const int s = SpawnEnemy(game->world, 8, 400, 200, 180, 0, 1, 0, 0, 0, 0, 0);
  E(s).Timer = 50;
  Frames(12);
  ASSERT_EQ(ActiveEnemyShots(*game), 12);
  std::set<int32_t> headings;
  for (int i = 1; i <= 12; ++i) headings.insert(EShot(i).Angle);
  EXPECT_EQ(headings.size(), 12u);
  // The rest lasts 39 updates without a shot, and the 40th starts the next round.
  Frames(39);
  EXPECT_EQ(ActiveEnemyShots(*game), 12);
  EXPECT_EQ(E(s).Timer2, 0);
  Frames(1);
  EXPECT_EQ(ActiveEnemyShots(*game), 13);
}

// Kind 9
TEST_F(EnemyKindsTest, HomerAcceleratesWithinItsSpeed) {
  const int still = Spawn(9, 400, 100);
  const int homer = SpawnEnemy(game->world, 9, 400, 100, 0, 8, 0, 0, 0, 0, 0, 0);
  Frames(5);
  EXPECT_EQ(E(still).X, 1600);
  EXPECT_EQ(E(still).Y, 400);
  EXPECT_EQ(E(homer).VX, -8);
  EXPECT_EQ(E(homer).VY, 8);
  // Each frame moves by the speed left from the frame before: 0, then 4, then 8 three times, which
  // makes 28 in five frames. The spawn speed of 8 caps VX and VY, so the other enemy, spawned
  // without one, stays put.
  EXPECT_EQ(E(homer).X, 1600 - 4 - 8 - 8 - 8);
  EXPECT_EQ(E(homer).Timer2, 0);
}

// Kind 10
TEST_F(EnemyKindsTest, RunnerLandsAndJumpsInTheSameFrame) {
  game->s.CraftY = 420;
  // Timer holds the floor, 1740 quarter pixels or y = 435, so the runner starts one pixel above
  // it. Landing sets Y to exactly 1740, and the jump then replaces VY in the same update.
  const int s = SpawnEnemy(game->world, 10, 400, 434, 180, 0, 0, 1740, 0, 0, 0, 0);
  Frames(2);
  EXPECT_EQ(E(s).VY, 4);
  Frames(1);
  EXPECT_EQ(E(s).Y, 1740);
  // The slot varies the jump between -50 and -69: slot 35 would give -50 - 15 = -65.
  EXPECT_EQ(E(s).VY, -50 - s % 20);
  game->s.CraftY = 100;  // too high above: it stays on the floor
  const int low = SpawnEnemy(game->world, 10, 400, 435, 180, 0, 0, 1740, 0, 0, 0, 0);
  Frames(1);
  EXPECT_EQ(E(low).VY, 0);
  EXPECT_EQ(E(low).Y, 1740);
}

}  // namespace
