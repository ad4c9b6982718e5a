/*
 * Follows the player's shots from FireShot, which fills a slot, to UpdateShots, which moves the
 * shot, stamps its slot number into ShotGrid and draws it. Positions are whole pixels here, and a
 * cell is 8 pixels square, numbered x / 8 + 128 * (y / 8). Straight shots use slots 1 to 5,
 * diagonal ones 6 upwards. A successful shot sets FireHeld and FireCooldown, and either one blocks
 * the next, so a test that fires again resets both.
 */
#include <set>

#include "support/world_scene.h"

namespace {

using PlayerShotsTest = WorldScene;

TEST_F(PlayerShotsTest, FireTakesTheFirstFreeStraightSlot) {
  Shot(1).Type = kShotNormal;
  FireShot(game->world, *game, kShotCharged);
  const PlayerShot& s = Shot(2);
  EXPECT_EQ(s.Type, kShotCharged);
  // The shot starts 15 pixels right of and 5 below the craft, which stands at (100, 240).
  EXPECT_EQ(s.X, 115);
  EXPECT_EQ(s.Y, 245);
  EXPECT_EQ(s.DX, 35);
  EXPECT_EQ(s.DY, 0);
  EXPECT_EQ(game->world.FireCooldown, 1);
  EXPECT_EQ(game->world.FireHeld, 1);
  EXPECT_EQ(Shot(3).Type, 0);  // one straight shot per call
  EXPECT_EQ(Shot(6).Type, 0);  // no diagonals outside practice mode
}

TEST_F(PlayerShotsTest, FireIsRefusedWhileHeldCoolingOrFull) {
  game->world.FireHeld = 1;
  FireShot(game->world, *game, kShotNormal);
  game->world.FireHeld = 0;
  game->world.FireCooldown = 1;
  FireShot(game->world, *game, kShotNormal);
  EXPECT_EQ(Shot(1).Type, 0);
  game->world.FireCooldown = 0;
  game->s.PracticeMode = 1;
  for (int i = 1; i <= kStraightShotSlots; ++i) Shot(i).Type = kShotNormal;
  FireShot(game->world, *game, kShotNormal);
  // A call that finds no straight slot leaves FireHeld alone, as if the button had not fired.
  EXPECT_EQ(game->world.FireHeld, 0);
  EXPECT_EQ(Shot(6).Type, 0);  // no diagonals either
}

TEST_F(PlayerShotsTest, PracticeModeAddsTheTwoDiagonals) {
  game->s.PracticeMode = 1;
  Shot(6).Type = kShotNormal;
  FireShot(game->world, *game, kShotNormal);
  EXPECT_EQ(Shot(7).DY, -4);
  EXPECT_EQ(Shot(8).DY, 4);
  for (int i : {7, 8}) {
    EXPECT_EQ(Shot(i).Type, kShotNormal);
    EXPECT_EQ(Shot(i).X, 113);
    EXPECT_EQ(Shot(i).Y, 245);
    EXPECT_EQ(Shot(i).DX, 30);
  }
}

TEST_F(PlayerShotsTest, WithOneDiagonalSlotFreeOnlyTheUpwardShotGoes) {
  game->s.PracticeMode = 1;
  for (int i = 6; i <= kShotSlots; ++i) Shot(i).Type = i == 11 ? 0 : kShotNormal;
  FireShot(game->world, *game, kShotNormal);
  EXPECT_EQ(Shot(1).Type, kShotNormal);
  // The upward shot gets its slot first; the downward one then finds none and is dropped.
  EXPECT_EQ(Shot(11).DY, -4);
}

// Scans the whole grid, 40001 cells from -20000 to 20000, so that stray stamps far from the shot
// are found too.
std::set<int64_t> CellsHolding(const CellGrid& grid, uint8_t value) {
  std::set<int64_t> cells;
  for (int64_t c = CellGrid::kLowest; c <= CellGrid::kHighest; ++c) {
    if (grid.At(c) == value) cells.insert(c);
  }
  return cells;
}

TEST_F(PlayerShotsTest, NormalShotStampsSixColumnsByThreeRows) {
  AimShot(2, 200, 100);
  UpdateShots(game->world, *game);
  EXPECT_EQ(Shot(2).X, 200);
  EXPECT_EQ(Shot(2).Age, 4);
  std::set<int64_t> expected;
  // Pixel (200, 100) is column 25, row 12. The block ends at the shot's own column and holds 6 * 3
  // = 18 cells.
  const int64_t c = 25 + 12 * 128;
  for (int j = -5; j <= 0; ++j) {
    for (int row : {-1, 0, 1}) expected.insert(c + j + row * 128);
  }
  EXPECT_EQ(CellsHolding(game->world.shots.ShotGrid, 2), expected);
}

TEST_F(PlayerShotsTest, ChargedShotStampsSixRowsAndTheLaterSlotWinsACell) {
  AimShot(1, 300, 200, kShotCharged);
  // (284, 216) is column 35, row 27, so this block spans columns 30 to 35 and rows 26 to 28 and
  // takes 8 of the charged shot's 36 cells.
  AimShot(2, 300 - 16, 200 + 16);  // overlaps the charged block's lower left
  UpdateShots(game->world, *game);
  const int64_t c = 37 + 25 * 128;
  std::set<int64_t> charged;
  for (int j = -5; j <= 0; ++j) {
    for (int row = -3; row <= 2; ++row) charged.insert(c + j + row * 128);
  }
  const std::set<int64_t> normal = CellsHolding(game->world.shots.ShotGrid, 2);
  for (int64_t cell : normal) charged.erase(cell);
  EXPECT_EQ(CellsHolding(game->world.shots.ShotGrid, 1), charged);
  EXPECT_EQ(game->world.shots.ShotGrid.At(c - 2 + 2 * 128), 2);
  EXPECT_EQ(normal.size(), 18u);
}

TEST_F(PlayerShotsTest, AShotPastTheRightEdgeStampsButNeitherCountsNorDraws) {
  AimShot(1, 661, 100);
  ClearScreen();
  UpdateShots(game->world, *game);
  EXPECT_EQ(Shot(1).Type, 0);
  // 661 / 8 is 82, beyond the 80 columns on screen. The stamp stays for this frame although the
  // slot is already free.
  EXPECT_EQ(game->world.shots.ShotGrid.At(82 + 12 * 128), 1);
  for (int x = 600; x < kScreenWidth; ++x) EXPECT_EQ(Pixel(x, 100), 0);
}

TEST_F(PlayerShotsTest, ShotsFarOffTheBandStampNothing) {
  struct Case {
    int x, y;
    bool stamps;
  };
  // Cell -994 is (240, -64); -995 is (232, -64); 8999 is (312, 560); 9000 is (320, 560).
  // y -63 lies in row -7: the division truncates toward zero.
  for (const Case& c : {Case{240, -64, true}, Case{232, -64, false}, Case{0, -63, true},
                        Case{312, 560, true}, Case{320, 560, false}, Case{600, -2000000000, false},
                        Case{-2000000000, 300, false}, Case{100, 2000000000, false}}) {
    TestGame fresh;
    fresh->s.Cycle2 = 1;
    // Placed 35 short of the target, since the update adds DX before it stamps.
    fresh->world.shots.ShotTable[1] = PlayerShot{c.x - 35, c.y, 35, 0, kShotCharged, 5};
    UpdateShots(fresh->world, *fresh);
    // An untouched grid has 40001 zero cells, so a smaller number means that something was
    // stamped.
    EXPECT_EQ(CellsHolding(fresh->world.shots.ShotGrid, 0).size() < 40001u, c.stamps)
        << c.x << "," << c.y;
    EXPECT_TRUE(CellsHolding(fresh->world.shots.DangerGrid, 1).empty());
  }
}

TEST_F(PlayerShotsTest, GridsNeverReadOrWriteOutsideTheirCells) {
  CellGrid& shots = game->world.shots.ShotGrid;
  CellGrid& danger = game->world.shots.DangerGrid;
  // The first two lie one past each end. The 64-bit extremes would overflow if an offset were
  // added to them before the range check.
  for (int64_t cell : {int64_t{20001}, int64_t{-20001}, INT64_MAX, INT64_MIN}) {
    shots.Set(cell, 7);
    danger.Set(cell, 7);
    EXPECT_EQ(shots.At(cell), 0);
  }
  EXPECT_EQ(danger.At(CellGrid::kLowest), 0);  // the cell next in memory to ShotGrid's last
  EXPECT_EQ(Shot(kShotSlots).Type, 0);
  shots.Set(20000, 3);
  shots.Set(-20000, 4);
  EXPECT_EQ(shots.At(20000), 3);
  EXPECT_EQ(shots.At(-20000), 4);
}

TEST_F(PlayerShotsTest, ClearingTheBandKeepsCellsOutsideIt) {
  // ClearGrids wipes -1000 to 9000 inclusive; -1001 and 9001 catch a loop that runs one cell too
  // far.
  for (int64_t cell : {-20000, -1001, -1000, 0, 9000, 9001, 20000}) {
    game->world.shots.ShotGrid.Set(cell, 5);
    game->world.shots.DangerGrid.Set(cell, 1);
  }
  ClearGrids(game->world);
  for (int64_t cell : {-1000, 0, 9000}) {
    EXPECT_EQ(game->world.shots.ShotGrid.At(cell), 0);
    EXPECT_EQ(game->world.shots.DangerGrid.At(cell), 0);
  }
  for (int64_t cell : {-20000, -1001, 9001, 20000}) {
    EXPECT_EQ(game->world.shots.ShotGrid.At(cell), 5);
    EXPECT_EQ(game->world.shots.DangerGrid.At(cell), 1);
  }
  // A new pass, unlike ClearGrids, also empties the cells outside the band.
  StartWorldPass(game->world);
  EXPECT_TRUE(CellsHolding(game->world.shots.ShotGrid, 5).empty());
  EXPECT_TRUE(CellsHolding(game->world.shots.DangerGrid, 1).empty());
}

TEST_F(PlayerShotsTest, ShotAndMuzzleFlashAreDrawnFromTheCraftFrames) {
  BuildFrameTables(game->frames);
  ClearScreen();
  AimShot(1, 400, 300);
  Shot(1).Age = 0;  // age 1 after the update: the first flash frame
  game->s.Cycle2 = 2;
  UpdateShots(game->world, *game);
  EXPECT_TRUE(Drawn(400, 300, 248, 308, 285, 325));  // CraftFrames row 27
  // Row 21 at (craft x - 5 + 30 + 3, craft y - 15 + 3).
  EXPECT_TRUE(Drawn(100 - 5 + 33, 240 - 15 + 3, 6, 288, 60, 342));
}

TEST_F(PlayerShotsTest, ChargeSparkleAndChargedShotAlternateByCycle) {
  struct Case {
    int level, cycle, left, top, right, bottom;
  };
  for (const Case& c : {Case{1, 1, 65, 193, 96, 224}, Case{1, 2, 98, 193, 127, 224},
                        Case{3, 1, 98, 160, 127, 191}, Case{4, 2, 33, 160, 63, 191},
                        Case{5, 1, 193, 138, 255, 191}, Case{5, 2, 257, 138, 319, 191}}) {
    ClearScreen();
    game->s.Cycle2 = c.cycle;
    DrawCharge(*game, 200, 100, c.level);
    EXPECT_TRUE(Drawn(200, 100, c.left, c.top, c.right, c.bottom))
        << "level " << c.level << " cycle " << c.cycle;
  }
  ClearScreen();
  // Levels 0 and 6 lie just outside the range 1 to 5 and draw nothing.
  DrawCharge(*game, 200, 100, 0);
  DrawCharge(*game, 200, 100, 6);
  EXPECT_EQ(Pixel(200, 100), 0);
}

TEST_F(PlayerShotsTest, NormalShotSoundsAtTheCraftChargedShotInTheMiddle) {
  EnableSound();
  TestGame reference;
  // A second game works out the pan for x 100, so the test needs no pan formula of its own.
  SetEffectPan(reference->sound, 100);
  FireShot(game->world, *game, kShotNormal);
  game->world.FireHeld = game->world.FireCooldown = 0;
  // A leftover pan that the charged shot must replace with 0, the middle.
  game->sound.EffectPan = 777;
  FireShot(game->world, *game, kShotCharged);
  for (int i = 1; i <= kStraightShotSlots; ++i) Shot(i).Type = kShotNormal;
  game->world.FireHeld = game->world.FireCooldown = 0;
  FireShot(game->world, *game, kShotNormal);  // no free slot: silent
  EXPECT_EQ(Played(), (SoundsPlayed{{"fire.wav", reference->sound.EffectPan}, {"pow.wav", 0}}));
}

}  // namespace
