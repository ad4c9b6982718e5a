/*
 * Checks how sparks are spawned, moved and drawn, by calling the spark routines on a test game and
 * looking at its slots and back buffer. The fixture builds the polar tables and blanks the buffer
 * before a test runs. Random results are predicted by copying the world's generator first and
 * drawing from the copy in the same order as the routine. A draw added, dropped or moved in the
 * routine therefore breaks these tests even if the sparks still look right.
 */
#include "world/sparks.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "world/polar_tables.h"

namespace {

class SparksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildPolarTables(game->world);
    game->display.BackBuffer.fill(0);
  }
  // Slots count from 1, which is why the loops here run from 1 to the slot count inclusive.
  Spark& At(int i) { return game->world.sparks.Slot[i]; }
  int OnCount() {
    int n = 0;
    for (int i = 1; i <= kSparkSlots; ++i) n += At(i).On;
    return n;
  }
  uint8_t Pixel(int x, int y) { return game->display.BackBuffer[y * kScreenWidth + x]; }
  TestGame game;
};

TEST_F(SparksTest, WarpParticlesStartNearTheCentreWithThreeDrawsEach) {
  RandomGenerator expected = game->world.random;
  SpawnSparks(game->world, 7, 7, 7, 0);
  for (int i = 1; i <= kWarpParticles; ++i) {
    EXPECT_EQ(At(i).On, 1);
    EXPECT_EQ(At(i).X, 320 + expected.Below(10));
    EXPECT_EQ(At(i).Y, 240 + expected.Below(10));
    EXPECT_EQ(At(i).Angle, expected.Below(360));
    EXPECT_EQ(At(i).Speed, 1);
  }
  // The next slot stays off, and the equal seeds show that nothing was drawn beyond X, Y and angle
  // for each particle.
  EXPECT_EQ(At(kWarpParticles + 1).On, 0);
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(SparksTest, WarpParticlesStayOnScreenSpeedUpAndTouchOnlyTheFirstFifty) {
  At(51) = Spark{100, 100, 1, 0, 5, 10, 1};
  SpawnSparks(game->world, 0, 0, 0, 0);
  for (int step = 0; step < 200; ++step) UpdateSparks(game->world, *game, -1);
  EXPECT_EQ(At(51).X, 100);  // mode -1 leaves the burst slots alone
  for (int i = 1; i <= kWarpParticles; ++i) {
    EXPECT_GE(At(i).X, 0);
    EXPECT_LE(At(i).X, kScreenWidth);
    EXPECT_GE(At(i).Y, 0);
    EXPECT_LE(At(i).Y, kScreenHeight);
    EXPECT_GE(At(i).Speed, 1);
    EXPECT_LE(At(i).Speed, 16);
  }
  // After 200 updates in mode -1 the buffer is still blank: the particles move but are not drawn.
  for (int i = 0; i < kScreenPixels; ++i) ASSERT_EQ(game->display.BackBuffer[i], 0);
}

TEST_F(SparksTest, WarpParticleLeavingTheScreenRestartsAtTheCentre) {
  // Heading 0 at speed 5 would take X from 639 to 644, past the right edge, so this one update has
  // to restart the particle.
  At(1) = Spark{639, 240, 1, 0, 5, 0, 0};
  RandomGenerator expected = game->world.random;
  UpdateSparks(game->world, *game, 0);
  EXPECT_EQ(At(1).X, 320);
  EXPECT_EQ(At(1).Y, 240);
  EXPECT_EQ(At(1).Angle, expected.Below(360));
  int speed = 1;
  // The second draw happens only when the first gives 0, raising the speed to 2 or 3. The copy
  // must branch the same way, or the colour drawn next would be out of step.
  if (expected.Below(5) == 0) speed += expected.Below(2) + 1;
  EXPECT_EQ(At(1).Speed, speed);
  EXPECT_EQ(Pixel(320, 240), expected.Below(255));
}

TEST_F(SparksTest, BurstLeavesCountSparksAndTakesTheDrawsOfOneMore) {
  At(2).On = 1;
  RandomGenerator expected = game->world.random;
  SpawnSparks(game->world, 50, 60, 3, 3);
  EXPECT_EQ(OnCount(), 4);  // slot 2 and three new sparks in 1, 3, 4
  for (int i : {1, 3, 4}) {
    EXPECT_EQ(At(i).X, 50);
    EXPECT_EQ(At(i).Y, 60);
    EXPECT_EQ(At(i).Angle, expected.Below(180));
    EXPECT_EQ(At(i).Speed, 2 + expected.Below(10));
    EXPECT_EQ(At(i).Life, 15);
    EXPECT_EQ(At(i).Type, 3);
  }
  EXPECT_EQ(At(5).On, 0);
  // One more angle and speed are drawn after the third spark, though slot 5 stays off: a count of
  // 3 costs eight draws, not six.
  expected.Below(180);
  expected.Below(10);
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(SparksTest, CountZeroMakesNothingButTakesTwoDraws) {
  RandomGenerator expected = game->world.random;
  SpawnSparks(game->world, 5, 5, 0, 1);
  EXPECT_EQ(OnCount(), 0);
  expected.Below(270);
  expected.Below(10);
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(SparksTest, FullTableAndUnknownTypesDrawNothingFromTheGenerator) {
  for (int i = 1; i <= kSparkSlots; ++i) At(i).On = 1;
  const uint32_t seed = game->world.random.Seed;
  SpawnSparks(game->world, 5, 5, 17, 1);
  // The table is emptied first, so that the unknown types are refused for their type and not for
  // want of a free slot.
  ClearSparks(game->world);
  SpawnSparks(game->world, 5, 5, 17, 5);
  SpawnSparks(game->world, 5, 5, 17, -1);
  EXPECT_EQ(game->world.random.Seed, seed);
  EXPECT_EQ(OnCount(), 0);
}

TEST_F(SparksTest, BurstHeadingsStayInTheirSectors) {
  struct Sector {
    int type, low, high;
    bool inside;  // false: the headings avoid low..high
  };
  // Type 1 avoids 90 headings, 140 to 229, which leaves the 270 that its angle draw covers.
  for (const Sector& s : {Sector{1, 140, 229, false}, Sector{2, 140, 219, true},
                          Sector{3, 0, 179, true}, Sector{4, 141, 200, true}}) {
    for (int round = 0; round < 20; ++round) {
      ClearSparks(game->world);
      SpawnSparks(game->world, 0, 0, 99, s.type);
      for (int i = 1; i <= 99; ++i) {
        const int a = At(i).Angle;
        ASSERT_EQ(a >= s.low && a <= s.high, s.inside) << "type " << s.type << " angle " << a;
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 360);
      }
    }
  }
}

TEST_F(SparksTest, SparkLivesSixteenUpdatesAndShrinksToADot) {
  At(100) = Spark{100, 100, 1, 90, 2, 15, 2};
  for (int update = 1; update <= 16; ++update) {
    game->display.BackBuffer.fill(0);
    UpdateSparks(game->world, *game, 1);
    const Spark& s = At(100);
    EXPECT_EQ(s.Y, 100 - 2 * update);
    EXPECT_EQ(Pixel(100, s.Y), 255) << update;
    EXPECT_EQ(Pixel(101, s.Y + 1), s.Life > 3 ? 255 : 0) << update;
    EXPECT_EQ(s.On, update < 16 ? 1 : 0) << update;
  }
  game->display.BackBuffer.fill(0);
  UpdateSparks(game->world, *game, 1);
  EXPECT_EQ(Pixel(100, 68), 0);
}

TEST_F(SparksTest, PlainBurstFlickersInTheWarmIndexesWhenOld) {
  At(1) = Spark{10, 10, 1, 0, 0, 6, 1};
  RandomGenerator expected = game->world.random;
  UpdateSparks(game->world, *game, 1);
  // One draw colours both pixels of the spark; a draw per pixel would fail the seed check below.
  const int index = 245 + expected.Below(10);
  EXPECT_EQ(Pixel(10, 10), index);
  EXPECT_EQ(Pixel(11, 11), index);
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(SparksTest, SparksFarOffTheScreenAreClippedAway) {
  At(1) = Spark{-5000, 90000, 1, 0, 10, 15, 1};
  // This spark sits on the last pixel, so its lower right neighbour (640, 480) must be clipped and
  // exactly one pixel stays lit.
  At(2) = Spark{639, 479, 1, 0, 0, 15, 1};
  UpdateSparks(game->world, *game, 1);
  EXPECT_EQ(Pixel(639, 479), 255);
  int lit = 0;
  for (uint8_t p : game->display.BackBuffer) lit += p != 0;
  EXPECT_EQ(lit, 1);
}

}  // namespace
