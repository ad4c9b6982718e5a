/*
 * Checks the scenery table and how DrawScenery moves, wraps, replaces and draws its entries. Tests
 * fill the table by ResetScenery or by hand, set the section, frame and cycle counters, and call
 * DrawScenery with 1 for the back layer or 2 for the front. They then read the entries and compare
 * patches of the back buffer with the patterned sheets. One call is one frame's step, but the
 * frame counter stays where the test put it.
 */
#include "play/scenery.h"

#include <gtest/gtest.h>

#include "support/stage_fixtures.h"

namespace {

class SceneryTest : public PatternedScene {
 protected:
  SceneryObject& At(int n) { return game->scenery.Entry[n]; }
  void Only(int n, SceneryObject o) {
    // Clears the whole table first, so any further entries of a test have to be set after this
    // call.
    ClearScenery(*game);
    At(n) = o;
  }
};

TEST_F(SceneryTest, ResetPlacesTheLandscapeDrawingInTableOrder) {
  // A copy taken before the reset repeats the same random numbers. The checks must draw from it in
  // the reset's own order, x before y for each entry and the groups in this sequence, or all later
  // values differ.
  RandomGenerator expected = game->world.random;
  ResetScenery(*game);
  EXPECT_EQ(At(1).SceneryKind, 4);
  for (int n = 4; n <= 6; ++n) {
    const int32_t x = expected.Below(300) * 3 + 20 * n;
    EXPECT_EQ(At(n).SceneryX, x);
    EXPECT_EQ(At(n).SceneryY, 380 + expected.Below(20));
  }
  for (int n = 7; n <= 11; ++n) {
    const int32_t x = expected.Below(300) * 3 + 20 * n;
    EXPECT_EQ(At(n).SceneryX, x);
    EXPECT_EQ(At(n).SceneryY, 340 + expected.Below(40));
    EXPECT_EQ(At(n).ScenerySpeed, 7);
  }
  EXPECT_EQ(At(42).SceneryX, 590);
  EXPECT_EQ(At(72).SceneryKind, 31);
  for (int n = 61; n <= 63; ++n) {
    EXPECT_EQ(At(n).SceneryX, 1840 + expected.Below(640));
    EXPECT_EQ(At(n).SceneryY, (n == 63 ? 389 : 399) + expected.Below(30));
  }
  for (int n = 65; n <= 69; ++n) {
    EXPECT_EQ(At(n).SceneryX, 1840 + expected.Below(640));
    EXPECT_EQ(At(n).SceneryY, 419 + expected.Below(30));
    EXPECT_EQ(At(n).SceneryKind, n <= 67 ? 33 : 34);
  }
  // Equal seeds show that the reset drew no more numbers than the checks above did.
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(SceneryTest, ClosedWipeStopsEverything) {
  ResetScenery(*game);
  // At this width the wipe is closed, and entries are neither moved nor drawn.
  s().WipeWidth = 639;
  const int32_t x = At(21).SceneryX;
  DrawScenery(*game, 1);
  DrawScenery(*game, 2);
  EXPECT_EQ(At(21).SceneryX, x);
  EXPECT_EQ(CountDrawn(*game), 0);
}

TEST_F(SceneryTest, SpeedZeroMovesOnePixelEveryOtherFrame) {
  Only(40, {140, 195, 15, 0});
  // Two frames with different Cycle2 values move the object by one pixel in total, from 140 to
  // 139.
  s().Cycle2 = 1;
  DrawScenery(*game, 1);
  s().Cycle2 = 2;
  DrawScenery(*game, 1);
  EXPECT_EQ(At(40).SceneryX, 139);
  EXPECT_TRUE(ShowsPatternAt(*game, 139, 195, 132, 187, 4, 4));
}

TEST_F(SceneryTest, FrontLayerDrawsAndMovesOnlyKindOneAndThirtyOne) {
  // The fields are x, y, kind and speed. The wrap adds 1151 and the step takes 20, so x ends at
  // 619 even though the kind is cleared.
  Only(21, {-512, 432, 1, 20});
  At(22) = {300, 100, 11, 4};
  s().Section = 2;
  DrawScenery(*game, 2);
  EXPECT_EQ(At(21).SceneryKind, 0);  // wrapped in section 2: gone
  EXPECT_EQ(At(21).SceneryX, -512 + 1151 - 20);
  EXPECT_EQ(At(22).SceneryX, 300);
  EXPECT_FALSE(ShowsPatternAt(*game, 300, 100, 0, 148, 4, 4));
  s().Section = 3;
  At(70) = {10, 450, 31, 20};
  DrawScenery(*game, 2);
  EXPECT_TRUE(ShowsPatternAt(*game, 10, 450, 133, 322, 4, 4));
  EXPECT_EQ(At(70).SceneryX, 10);  // moved by the back pass only
}

TEST_F(SceneryTest, WrapRulesOfTheBackLayer) {
  struct Case {
    SceneryObject before;
    int section;
    int32_t kindAfter;
    int32_t xAfter;  // after the wrap and the step
  };
  // Wrapping adds a fixed distance before the step: -457 + 1096 - 1 = 638. In section 1 the same
  // object still gets its new x but loses its kind. Kind 32 does not wrap: it steps from -401 to
  // -402 and is gone.
  const Case cases[] = {
      {{-457, 375, 4, 1}, 0, 4, -457 + 1096 - 1}, {{-457, 375, 4, 1}, 1, 0, -457 + 1096 - 1},
      {{-151, 10, 11, 4}, 0, 11, -151 + 790 - 4}, {{-641, 450, 31, 20}, 3, 31, 640 - 20},
      {{-401, 389, 32, 1}, 3, 0, -402},
  };
  for (const Case& c : cases) {
    Only(1, c.before);
    s().Section = c.section;
    DrawScenery(*game, 1);
    EXPECT_EQ(At(1).SceneryKind, c.kindAfter) << c.before.SceneryKind;
    EXPECT_EQ(At(1).SceneryX, c.xAfter) << c.before.SceneryKind;
  }
}

TEST_F(SceneryTest, SectionThreeStartMakesRisingObjectsAndThePlant) {
  ResetScenery(*game);
  s().Section = 2;
  // The section changes when the frame counter equals Section3Frame, so the test starts from
  // section 2 on exactly that frame.
  s().FrameNo = s().Section3Frame;
  DrawScenery(*game, 1);
  for (int n = 2; n <= 8; ++n) {
    // The kinds go round by index: 2 gives 39, 3 gives 37, 4 gives 38.
    EXPECT_EQ(At(n).SceneryKind, 37 + n % 3) << n;
    EXPECT_EQ(At(n).ScenerySpeed, -1) << n;
    EXPECT_GE(At(n).SceneryY, 479) << n;
  }
  EXPECT_EQ(At(1).SceneryKind, 32);
  EXPECT_EQ(At(1).SceneryY, 389);
}

TEST_F(SceneryTest, RisingObjectsMoveByTheirKindAndAreRemadeOffScreen) {
  s().Section = 3;
  s().Cycle2 = 1;
  s().FrameNo = s().Section3Frame + 121;
  Only(3, {300, 300, 37, -1});
  At(4) = {300, 300, 38, -1};
  At(5) = {300, 300, 39, -1};
  At(6) = {-100, 300, 38, -1};
  DrawScenery(*game, 1);
  // Kind 37 rises one pixel more at an odd index, so entry 3 goes from 300 to 298. Kind 38 rises
  // by one, and kind 39 by two while drifting one to the left.
  EXPECT_EQ(At(3).SceneryY, 300 - 1 - 3 % 2);
  EXPECT_EQ(At(4).SceneryY, 299);
  EXPECT_EQ(At(5).SceneryY, 298);
  EXPECT_EQ(At(5).SceneryX, 299);
  EXPECT_GE(At(6).SceneryY, 480);  // left at x -101: made again below the screen
  EXPECT_GE(At(6).SceneryX, 99);   // a new kind 39 is moved again in the same frame
  // With the simplified background these objects stand still, so entry 5 keeps the y of the first
  // call.
  s().FullBackground = 0;
  DrawScenery(*game, 1);
  EXPECT_EQ(At(5).SceneryY, 298);
}

TEST_F(SceneryTest, GroundStripRisesInSectionTwoAndSinksInSectionThree) {
  s().Section = 2;
  s().FrameNo = 1300;
  for (int i = 0; i < 20; ++i) DrawScenery(*game, 1);
  EXPECT_EQ(s().StripDrop, 0);
  EXPECT_EQ(s().StripCount, 20);
  // Row 112 of sheet 3 lands at y 452.
  EXPECT_EQ(BackPixel(*game, 300, 452), SheetPattern((300 + (1300 + 20) % 1280 / 2) % 640, 112));
  s().Section = 3;
  s().FrameNo = s().Section3Frame + 101;
  s().Cycle2 = 1;
  for (int i = 0; i < 40; ++i) DrawScenery(*game, 1);
  EXPECT_EQ(s().StripDrop, 28);
  s().FrameNo = s().Section3Frame + 300;
  DrawScenery(*game, 1);
  // 20 draws in section 2 and 40 in section 3 make 60; this last draw adds none.
  EXPECT_EQ(s().StripCount, 60);  // the strip is over
}

TEST_F(SceneryTest, SimplifiedBackgroundSkipsTheFullOnlyKinds) {
  s().FullBackground = 0;
  Only(4, {100, 380, 2, 3});
  At(53) = {200, 100, 21, 2};
  DrawScenery(*game, 1);
  EXPECT_EQ(CountDrawn(*game), 0);
  // Hiding an object does not stop it: 100 less its speed of 3.
  EXPECT_EQ(At(4).SceneryX, 97);  // still moves
}

}  // namespace
