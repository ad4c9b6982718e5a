/*
 * Checks the tables that turn a heading and a radius into a step, and AimAngle, which goes the
 * other way, from two points to a heading. Headings are whole degrees, 0 to the right and 90 up
 * the screen, so PolarY is negative at 90. The tables are indexed by angle first and radius
 * second, and have to be built before they are read.
 */
#include "world/polar_tables.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "world/aim_angle.h"

namespace {

struct PolarRowCase {
  int radius, angle, x, y;
};

class PolarTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildPolarTables(game->world); }
  TestGame game;
};

TEST_F(PolarTablesTest, TellingRowsMatch) {
  // Entries are rounded to whole units: radius 100 at 170 degrees is 98.48 to the left and 17.36
  // up, stored as -98 and -17.
  const PolarRowCase rows[] = {
      {100, 0, 100, 0},    {100, 90, 0, -100},  {100, 180, -100, 0}, {100, 270, 0, 100},
      {10, 45, 7, -7},     {100, 45, 71, -71},  {15, 30, 13, -7},    {100, 170, -98, -17},
      {100, 190, -98, 17}, {50, 135, -35, -35}, {35, 180, -35, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "radius " << row.radius << " angle " << row.angle);
    EXPECT_EQ(game->world.polar.PolarX[row.angle][row.radius], row.x);
    EXPECT_EQ(game->world.polar.PolarY[row.angle][row.radius], row.y);
  }
}

TEST_F(PolarTablesTest, RadiusZeroNeverMoves) {
  for (int a = 0; a < kPolarAngles; ++a) {
    ASSERT_EQ(game->world.polar.PolarX[a][0], 0) << a;
    ASSERT_EQ(game->world.polar.PolarY[a][0], 0) << a;
  }
}

TEST_F(PolarTablesTest, RowsPast359RepeatTheFirstSix) {
  for (int a = 360; a < kPolarAngles; ++a) {
    EXPECT_EQ(game->world.polar.PolarX[a], game->world.polar.PolarX[a - 360]) << a;
    EXPECT_EQ(game->world.polar.PolarY[a], game->world.polar.PolarY[a - 360]) << a;
  }
}

// The tables are built with 3.14159 for pi. These entries lie so close to a
// half that full-precision pi would round them the other way (each would be
// off by one).
TEST_F(PolarTablesTest, EntriesNearAHalfFollowTheShortCircleConstant) {
  // With the short constant 60 degrees comes out slightly small, so its cosine is just over 0.5
  // and rounds to 1. At 120 degrees three times the cosine falls just short of -1.5 and rounds to
  // -1.
  EXPECT_EQ(game->world.polar.PolarX[60][1], 1);
  EXPECT_EQ(game->world.polar.PolarX[120][3], -1);
  EXPECT_EQ(game->world.polar.PolarY[330][9], 5);
  EXPECT_EQ(game->world.polar.PolarX[60][61], 31);
}

TEST_F(PolarTablesTest, LookupsKeepEveryIndexInsideTheTables) {
  EXPECT_EQ(PolarX(game->world, 360, 100), 100);
  EXPECT_EQ(PolarX(game->world, 540, 100), -100);
  EXPECT_EQ(PolarY(game->world, -90, 100), 100);  // -90 is 270, down the screen
  EXPECT_EQ(PolarX(game->world, 0, 250), 100);    // radius held at 100
  EXPECT_EQ(PolarX(game->world, 0, -5), 0);
  int32_t x = 10, y = 20;
  // The point is changed in place: 40 up the screen takes y from 20 to -20.
  PolarStep(game->world, 90, 40, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -20);
}

struct AimCase {
  int x1, y1, x2, y2, angle;
};

TEST(AimAngle, HeadingsTowardTheTarget) {
  // From (300, 200) to (100, 210) is 2.86 degrees below due left, rounded to 183. Two equal points
  // have no direction and give 90.
  const AimCase cases[] = {
      {100, 100, 0, 100, 180},   {100, 100, 100, 0, 90},    {100, 100, 200, 100, 0},
      {100, 100, 100, 200, 270}, {100, 100, 0, 0, 135},     {100, 100, 200, 0, 45},
      {100, 100, 0, 200, 225},   {100, 100, 200, 200, 315}, {300, 200, 100, 210, 183},
      {100, 100, 100, 100, 90},  {5, 7, -3000, 7, 180},     {5, 7, 3000, 7, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AimAngle(c.x1, c.y1, c.x2, c.y2), c.angle)
        << "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ")";
  }
}

TEST(AimAngle, ExtremeCoordinatesStayInRange) {
  const int32_t big = 2147483647, small = -2147483647 - 1;
  // The angle field is not compared here. The distance between these extremes is 4294967295, too
  // large for a 32-bit subtraction.
  for (const auto& c : {AimCase{big, small, small, big, 0}, AimCase{small, big, big, small, 0}}) {
    const int32_t a = AimAngle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
  EXPECT_EQ(AimAngle(small, 0, big, 0), 0);
}

}  // namespace
