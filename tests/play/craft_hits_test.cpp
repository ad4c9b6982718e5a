/*
 * Tests the craft against the danger grid and against a hit reported in CraftHit. Both ways of
 * dying turn Dying from 0 to 1. The grid is addressed as column + row * 128 with cells of 8
 * pixels, and a block of three by three cells near the craft counts as its body.
 */
#include "play/craft_hits.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

class CraftHitsTest : public ::testing::Test {
 protected:
  // The craft at (100, 204): its cell is column 12 of row 25.
  CraftHitsTest() {
    game->s.CraftX = 100;
    game->s.CraftY = 204;
  }
  // Marks a single cell on an otherwise empty grid and revives the craft, so that the result
  // depends on that cell alone and not on an earlier call.
  bool DiesOnCell(int column, int row) {
    game->world.shots.DangerGrid.Clear(CellGrid::kLowest, CellGrid::kHighest);
    game->world.shots.DangerGrid.Set(column + row * 128, 1);
    game->s.Dying = 0;
    TestDangerGrid(*game);
    return game->s.Dying == 1;
  }
  TestGame game;
};

TEST_F(CraftHitsTest, TheBlockIsThreeColumnsRightOfTheCraftAndThreeRowsDown) {
  for (int column = 11; column <= 17; ++column) {
    for (int row = 24; row <= 28; ++row) {
      // With the craft in column 12 the block spans columns 14 to 16, and it starts in the craft's
      // own row 25. The loops go beyond it on all four sides to catch a block that is too large.
      const bool inside = column >= 14 && column <= 16 && row >= 25 && row <= 27;
      EXPECT_EQ(DiesOnCell(column, row), inside) << column << "," << row;
    }
  }
}

TEST_F(CraftHitsTest, RowOfTheTopEdgeRoundsTowardZero) {
  game->s.CraftY = 2;  // (2 - 4) div 8 is 0, not -1
  EXPECT_TRUE(DiesOnCell(14, 0));
  EXPECT_FALSE(DiesOnCell(14, -1));
  EXPECT_TRUE(DiesOnCell(14, 2));
}

TEST_F(CraftHitsTest, InvincibleCraftIgnoresTheGridButNotAReportedHit) {
  game->s.Invincible = 1;
  EXPECT_FALSE(DiesOnCell(15, 26));
  game->world.CraftHit = 3;
  TakeCraftHit(*game);
  EXPECT_EQ(game->s.Dying, 1);
  EXPECT_EQ(game->world.CraftHit, 0);
}

TEST_F(CraftHitsTest, OnlyALivingCraftIsTested) {
  // This cell lies inside the block, so a craft with Dying at 0 would be hit; a value of 2 must
  // not fall back to 1.
  game->world.shots.DangerGrid.Set(15 + 26 * 128, 1);
  game->s.Dying = 2;
  TestDangerGrid(*game);
  EXPECT_EQ(game->s.Dying, 2);
  TakeCraftHit(*game);
  EXPECT_EQ(game->s.Dying, 2);  // no hit reported
}

TEST_F(CraftHitsTest, CraftFarOffTheGridReadsNothing) {
  // Row 249999999 times 128 does not fit in 32 bits, so such a position must count as no hit.
  game->s.CraftX = 2000000000;
  game->s.CraftY = 2000000000;
  TestDangerGrid(*game);
  EXPECT_EQ(game->s.Dying, 0);
}

}  // namespace
