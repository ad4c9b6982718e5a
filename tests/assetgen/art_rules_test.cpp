/*
 * Checks the drawn pictures against what the game's drawing relies on. Each test cuts named
 * rectangles out of a numbered sheet with CutRect and inspects palette indexes, where 0 counts as
 * transparent. The tests keep no state between them, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_sheets.h"
#include "palette.h"
#include "rect_catalogue.h"

namespace {

// Unweighted sum of the channels: white at 255 each gives 765, the value the darkest search below
// starts from.
int Brightness(uint8_t index) {
  const Rgb c = GamePalette()[index];
  return c.R + c.G + c.B;
}

TEST(ArtRules, AnimationFramesDifferFromEachOther) {
  // Frames are compared only within their own group, so the same picture in two groups passes.
  const struct {
    int Sheet;
    std::vector<std::string> Frames;
  } groups[] = {
      {2, {"craft 1", "craft 2", "craft 3", "craft 4", "craft 5", "craft 6", "craft 7"}},
      {2, {"shot 1", "shot 2"}},
      {2, {"blast 0", "blast 1", "blast 2", "blast 3", "blast 4", "blast 5"}},
      {5, {"k1 f1", "k1 f2"}},
      {5, {"k4 f0", "k4 f1/7", "k4 f2/6", "k4 f3/5", "k4 f4"}},
      {5, {"k5 head", "k5 body", "k5 tail"}},
      {5, {"k6 f0", "k6 f1/3", "k6 f2"}},
      {5, {"k7 beat 0", "k7 beat 1"}},
      {5,
       {"k8 shut", "k8 f0", "k8 f1", "k8 f2", "k8 f3", "k8 f4", "k8 f5", "k8 f6", "k8 f7", "k8 f8",
        "k8 f9", "k8 f10", "k8 f11"}},
      {5, {"k9 L0", "k9 L1/3", "k9 L2", "k9 r1", "k9 r4", "k9 r7", "k9 R0", "k9 R1/3", "k9 R2"}},
      {5, {"k10 run", "k10 stand", "k10 jump"}},
      {5,
       {"k13 f0/2/6", "k13 f7", "k13 f8", "k13 f9", "k13 f10", "k13 f11", "k13 f4/12", "k13 f5/13",
        "k13 f1", "k13 f3"}},
      {5,
       {"charge 1", "charge 2", "charge 3", "charge 4", "charge 5", "charge 6", "charge 7",
        "charge 8"}},
      {5, {"charge 10", "charge 11"}},
      {5, {"shot1 f1", "shot1 f2"}},
      {5, {"big f4", "big f5"}},
      {5, {"beam f1", "beam f2"}},
      {6, {"leg p0", "leg p1", "leg p2", "leg p3"}},
      {6, {"head beam 1", "head beam 2"}},
  };
  for (const auto& group : groups) {
    for (size_t i = 0; i < group.Frames.size(); ++i) {
      // Starting at i + 1 takes each pair once and never a frame with itself: seven craft frames
      // give 21 pairs.
      for (size_t j = i + 1; j < group.Frames.size(); ++j) {
        const IndexedImage a = CutRect(group.Sheet, group.Frames[i]);
        const IndexedImage b = CutRect(group.Sheet, group.Frames[j]);
        // Size is compared too, since equal pixel lists can have different shapes; one differing
        // pixel is enough to pass.
        EXPECT_FALSE(a.Width == b.Width && a.Height == b.Height && a.Pixels == b.Pixels)
            << group.Frames[i] << " and " << group.Frames[j] << " are the same picture";
      }
    }
  }
}

TEST(ArtRules, EnemyFireHasAHotCoreAndADarkRim) {
  // Bright enough to stand out on the palest sky band, rimmed dark for the bright ones.
  const int palestBand = Brightness(pal::kHorizonBand);
  for (const char* name : {"shot1 f1", "shot1 f2", "fan f1", "fan f2", "big f1", "big f2", "big f3",
                           "big f4", "big f5", "beam f1", "beam f2"}) {
    const IndexedImage shot = CutRect(5, name);
    // Both start at the losing extreme, so a picture with no opaque pixel fails both checks.
    int brightest = 0, darkest = 765;
    for (uint8_t c : shot.Pixels) {
      // The palette colour behind index 0 is not drawn and must not pass for core or rim.
      if (c == 0) continue;
      brightest = std::max(brightest, Brightness(c));
      darkest = std::min(darkest, Brightness(c));
    }
    EXPECT_GT(brightest, palestBand) << name;
    EXPECT_LT(darkest, 60) << name;
  }
}

TEST(ArtRules, TheSeaSurfaceStripIsSolidAndWrapsEvery639Pixels) {
  const IndexedImage strip = CutRect(3, "strip");
  // Fatal checks, because the loops below read up to column 639.
  ASSERT_EQ(strip.Width, 640);
  ASSERT_EQ(strip.Height, 28);
  for (int y = 0; y < strip.Height; ++y) {
    for (int x = 0; x < strip.Width; ++x) ASSERT_NE(strip.At(x, y), 0) << x << "," << y;
    // Column 639 repeats column 0, so a copy laid 639 pixels along overlaps by one matching
    // column.
    EXPECT_EQ(strip.At(0, y), strip.At(639, y)) << "row " << y;
  }
}

TEST(ArtRules, NoBubbleStraddlesTheBandsTheGameWaves) {
  // The game shifts each five-row band of a bubble column its own way; a bubble cut by a band
  // edge would tear, so no opaque pixel may touch another across one.
  for (const char* name : {"bubble 37", "bubble 38", "bubble 39"}) {
    const IndexedImage column = CutRect(3, name);
    int bandsWithABubble = 0;
    // Here y is the first row of a band and y - 1 the last of the band above, as with rows 5 and
    // 4; the top band has none above it.
    for (int y = 5; y < column.Height; y += 5) {
      for (int x = 0; x < column.Width; ++x) {
        // Diagonal neighbours count as touching too.
        for (int dx = -1; dx <= 1; ++dx) {
          EXPECT_FALSE(column.At(x, y) != 0 && column.At(x + dx, y - 1) != 0)
              << name << " torn at " << x << "," << y;
        }
      }
    }
    for (int y = 0; y < column.Height; y += 5) {
      bool any = false;
      for (int dy = 0; dy < 5; ++dy) {
        for (int x = 0; x < column.Width; ++x) any = any || column.At(x, y + dy) != 0;
      }
      bandsWithABubble += any;
    }
    // At least a third of the bands must hold a pixel, as an empty column would pass the tear
    // check: 20 bands need 7.
    EXPECT_GE(bandsWithABubble * 3, column.Height / 5) << name << " has hardly any bubbles";
  }
}

TEST(ArtRules, TheSeaFloorHidesTheSurfaceStripSinkingBehindIt) {
  // The floor is drawn at heights 448 to 451 in front of the strip, whose top row is 452 or
  // lower: from its second row down the floor must be solid.
  const IndexedImage floor = CutRect(3, "floor 31");
  for (int x = 0; x < floor.Width; ++x) {
    // Row 0 is exempt: with the floor at 451, its row 1 lies at 452, the strip's highest position.
    for (int y = 1; y < floor.Height; ++y) ASSERT_NE(floor.At(x, y), 0) << x << "," << y;
  }
}

TEST(ArtRules, LauncherCraftStandsOnATransparentGround) {
  const IndexedImage craft = CutRect(10, "craft");
  EXPECT_EQ(craft.At(0, 0), 0);
  EXPECT_EQ(craft.At(craft.Width - 1, craft.Height - 1), 0);
  int inked = 0;
  for (uint8_t c : craft.Pixels) inked += c != 0;
  // More than a sixth must be opaque, since a blank picture would pass the corner checks.
  EXPECT_GT(inked, craft.Width * craft.Height / 6);
}

}  // namespace
