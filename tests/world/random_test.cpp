/*
 * Follows RandomGenerator by hand: a draw sets Seed to Seed * 134775813 + 1, wrapped to 32 bits,
 * and returns the upper half of the 64-bit product of Seed and the bound.
 */
#include "world/random.h"

#include <gtest/gtest.h>

TEST(RandomBelow, FirstDrawsFollowTheSequenceFromSeedZero) {
  RandomGenerator r;
  // seed 1: (1 * 100) >> 32 = 0; the seeds then run 134775814, ...
  EXPECT_EQ(r.Below(100), 0);
  EXPECT_EQ(r.Seed, 1u);
  // 13477581400 / 4294967296 is about 3.1, so this draw is 3.
  EXPECT_EQ(r.Below(100), static_cast<int32_t>((uint64_t{134775814u} * 100u) >> 32));
  EXPECT_EQ(r.Seed, 134775814u);
  const uint32_t third = 134775814u * 134775813u + 1u;
  EXPECT_EQ(r.Below(1000), static_cast<int32_t>((uint64_t{third} * 1000u) >> 32));
}

TEST(RandomBelow, StaysBelowItsBound) {
  RandomGenerator r;
  for (int i = 0; i < 10000; ++i) {
    const int32_t v = r.Below(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
  EXPECT_EQ(r.Below(0), 0);
}
