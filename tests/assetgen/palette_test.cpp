/*
 * Checks relations between palette entries rather than exact colours: which is lighter, which
 * channel dominates, and how far apart two entries lie. Most tests walk a list of entries in order
 * and compare neighbours, so the order of each list is part of the check.
 */
#include "palette.h"

#include <gtest/gtest.h>

namespace {

// A plain sum of the channels, from 0 to 765, without weighting them for the eye.
int Brightness(const Rgb& c) {
  return c.R + c.G + c.B;
}

TEST(GamePalette, BlackAndWhiteSitAtTheEnds) {
  const Palette& p = GamePalette();
  EXPECT_EQ(Brightness(p[pal::kTransparent]), 0);
  // The sum reaches 765 just when all three channels are 255.
  EXPECT_EQ(Brightness(p[pal::kWhite]), 3 * 255);
  // Opaque black in the art is a different entry from the transparent one.
  EXPECT_LT(Brightness(p[ramp::kGrey.Darkest()]), 40);
  // Above 0 keeps it distinct from the transparent entry, whose sum is 0.
  EXPECT_GT(Brightness(p[ramp::kGrey.Darkest()]), 0);
}

TEST(GamePalette, SkyBandsLightenTowardsTheHorizon) {
  const Palette& p = GamePalette();
  const uint8_t bands[] = {pal::kSky, pal::kSkyBand2, pal::kSkyBand3, pal::kSkyBand4,
                           pal::kHorizonBand};
  for (size_t i = 0; i < std::size(bands); ++i) {
    EXPECT_GT(p[bands[i]].B, p[bands[i]].R) << int{bands[i]} << " is a blue sky";
    // The first band has no predecessor, so the comparison starts with the second.
    if (i > 0) {
      EXPECT_GT(Brightness(p[bands[i]]), Brightness(p[bands[i - 1]])) << int{bands[i]};
    }
  }
}

TEST(GamePalette, WaterDarkensWithDepth) {
  const Palette& p = GamePalette();
  // Listed from the lightest to the darkest; reordering the list would break the neighbour
  // comparison.
  const uint8_t water[] = {224,        225, 226, 227, 228, pal::kDeeperWater, pal::kDeepWater,
                           pal::kAbyss};
  for (size_t i = 0; i < std::size(water); ++i) {
    EXPECT_GT(p[water[i]].B, p[water[i]].R) << int{water[i]};
    EXPECT_GT(p[water[i]].B, p[water[i]].G) << int{water[i]};
    if (i > 0) {
      EXPECT_LT(Brightness(p[water[i]]), Brightness(p[water[i - 1]])) << int{water[i]};
    }
  }
}

TEST(GamePalette, HotEntriesGlowWarm) {
  const Palette& p = GamePalette();
  for (int i = pal::kSparkFirst; i <= 254; ++i) {
    // The sky entry must be bluer than it is red, the opposite of what this loop asks for.
    if (i == pal::kSky) continue;
    EXPECT_GT(p[i].R, p[i].B) << i;
  }
  EXPECT_GT(p[pal::kLossFlash].R, 200);
  EXPECT_GT(p[pal::kCaptionBar].R, p[pal::kCaptionBar].B);
}

TEST(GamePalette, ProgressBarColoursStandApart) {
  const Palette& p = GamePalette();
  const int ground = Brightness(p[pal::kProgressGround]);
  // The margin of 200 is on the 0 to 765 scale, a little over a quarter of it.
  EXPECT_GT(Brightness(p[pal::kProgressFill]), ground + 200);
  EXPECT_GT(Brightness(p[pal::kProgressSegment1]), ground + 200);
  // This segment is told apart by its hue, so red is compared with green instead of total
  // brightness.
  EXPECT_GT(p[pal::kProgressSegment2].R, p[pal::kProgressSegment2].G + 80);
  EXPECT_LT(Brightness(p[pal::kProgressFrame]), Brightness(p[pal::kSky]));
}

TEST(GamePalette, RampsRunFromDarkToLight) {
  const Palette& p = GamePalette();
  for (Ramp r : {ramp::kGrey, ramp::kHull, ramp::kLeaf, ramp::kRed, ramp::kCyan, ramp::kFire,
                 ramp::kBossMetal, ramp::kSea, ramp::kCloud}) {
    // Starting one past First keeps i - 1 inside the same ramp.
    for (int i = r.First + 1; i <= r.Lightest(); ++i) {
      EXPECT_GT(Brightness(p[i]), Brightness(p[i - 1])) << "entry " << i;
    }
  }
}

}  // namespace
