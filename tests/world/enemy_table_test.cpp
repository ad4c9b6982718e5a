/*
 * Checks how SpawnEnemy picks and fills a slot, and how RemoveEnemy and StartWorldPass empty it
 * again. A slot is free when its Kind is 0; a spawn takes the lowest free slot in the range for
 * its kind and returns the number, or 0 when that range is full. LiveEnemyCount follows spawns and
 * removals, not Kind values written straight into the table.
 */
#include "support/world_scene.h"

namespace {

using EnemyTableTest = WorldScene;

TEST_F(EnemyTableTest, SpawnFillsTheFirstFreeSlotInQuarterPixels) {
  E(1).Kind = 3;
  E(2).Flag = 9;  // a spawn overwrites every field
  E(2).VX = 9;
  const int slot = SpawnEnemy(game->world, 2, 700, 120, 180, 20, 0, 5, 6, 7, 8, 1);
  ASSERT_EQ(slot, 2);
  const Enemy& e = E(2);
  EXPECT_EQ(e.Kind, 2);
  EXPECT_EQ(e.X, 2800);
  EXPECT_EQ(e.Y, 480);
  EXPECT_EQ(e.Angle, 180);
  EXPECT_EQ(e.Speed, 20);
  EXPECT_EQ(e.Timer, 5);
  EXPECT_EQ(e.Timer2, 6);
  EXPECT_EQ(e.Counter, 7);
  EXPECT_EQ(e.Link, 8);
  EXPECT_EQ(e.Mode, 1);
  EXPECT_EQ(e.Flag, 0);
  EXPECT_EQ(e.VX, 0);
  EXPECT_EQ(e.Age, 0);
  EXPECT_EQ(game->world.LiveEnemyCount, 1);
}

TEST_F(EnemyTableTest, KindsKeepToTheirSlotRanges) {
  struct Case {
    int kind, state, firstSlot;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{5, 0, 35}, Case{5, 2, 35}, Case{11, 0, 60},
                        Case{14, 0, 60}, Case{16, 0, 60}, Case{13, 1, 1}, Case{10, 0, 1}}) {
    // The table is emptied before each case, so the returned slot is the start of the range: 1, 35
    // or 60.
    StartWorldPass(game->world);
    EXPECT_EQ(SpawnEnemy(game->world, c.kind, 0, 0, 0, 0, c.state, 0, 0, 0, 0, 0), c.firstSlot)
        << "kind " << c.kind << " state " << c.state;
  }
}

TEST_F(EnemyTableTest, AFullRangeDropsTheSpawn) {
  for (int s = 60; s <= kEnemySlots; ++s) E(s).Kind = 1;
  EXPECT_EQ(SpawnEnemy(game->world, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
            0);  // the boss cannot appear
  EXPECT_EQ(game->world.LiveEnemyCount, 0);
  // Kind 5 may use 35 up to the end of the table, so both parts must be full before its spawn
  // fails. It does not fall back on the low slots.
  for (int s = 35; s < 60; ++s) E(s).Kind = 1;
  EXPECT_EQ(Spawn(5, 0, 0), 0);
  EXPECT_EQ(Spawn(1, 0, 0), 1);  // the low slots are still free
}

TEST_F(EnemyTableTest, KindSpecificStartValues) {
  const int head = SpawnEnemy(game->world, 5, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0);
  // A chain head is given link 0 but gets its own slot number in Flag and Link; a body segment
  // keeps the link it is given.
  EXPECT_EQ(E(head).Flag, head);
  EXPECT_EQ(E(head).Link, head);
  const int body = SpawnEnemy(game->world, 5, 0, 0, 0, 0, 1, 20, 0, 0, head, 0);
  EXPECT_EQ(E(body).Flag, 0);
  EXPECT_EQ(E(body).Link, head);
  const int escort = SpawnEnemy(game->world, 13, 0, 0, 0, 0, 0, 6, 2, 0, 0, 0);
  EXPECT_EQ(E(escort).Frame, 2);
  const int faller = SpawnEnemy(game->world, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(E(faller).State, 1);
  const int flier = SpawnEnemy(game->world, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(E(flier).State, 0);
}

TEST_F(EnemyTableTest, RemovalFreesTheSlotForTheNextSpawn) {
  const int a = Spawn(1, 10, 10);
  Spawn(1, 10, 10);
  RemoveEnemy(game->world, a);
  EXPECT_EQ(E(a).Kind, 0);
  EXPECT_EQ(E(a).X, -100);
  EXPECT_EQ(E(a).Y, -100);
  EXPECT_EQ(game->world.LiveEnemyCount, 1);
  // None of these three calls may lower the count, or it would fall out of step with the table.
  RemoveEnemy(game->world, a);  // already free
  RemoveEnemy(game->world, 0);
  RemoveEnemy(game->world, 101);
  EXPECT_EQ(game->world.LiveEnemyCount, 1);
  EXPECT_EQ(Spawn(2, 0, 0), a);
}

TEST_F(EnemyTableTest, ClearingTheTableForANewPass) {
  for (int i = 0; i < 5; ++i) Spawn(1, 50, 50);
  StartWorldPass(game->world);
  EXPECT_EQ(game->world.LiveEnemyCount, 0);
  for (int s = 1; s <= kEnemySlots; ++s) {
    EXPECT_EQ(E(s).Kind, 0);
    EXPECT_EQ(E(s).X, -100);
  }
}

}  // namespace
