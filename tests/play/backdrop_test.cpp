/*
 * Draws the backdrop into the back buffer and reads single pixels back to check band colours, the
 * descent and the swatch. A test sets the frame number and depth fields in the play state, then
 * calls DrawBackdrop, which both draws and moves the descent on, so repeated calls stand for
 * successive frames.
 */
#include "play/backdrop.h"

#include <gtest/gtest.h>

#include "support/stage_fixtures.h"

namespace {

using BackdropTest = PatternedScene;

TEST_F(BackdropTest, BandsAreDrawnInOrderSoTheLaterOneShowsOnSharedRows) {
  s().FrameNo = 11;
  DrawBackdrop(*game);
  struct Row {
    int y, colour;
  };
  for (const Row r : {Row{0, 252}, Row{270, 252}, Row{271, 211}, Row{349, 217}, Row{350, 223},
                      Row{400, 229}, Row{478, 229}, Row{479, 224}}) {
    EXPECT_EQ(BackPixel(*game, 320, r.y), r.colour) << r.y;
  }
}

TEST_F(BackdropTest, DescentShiftsTheBandsUp) {
  s().FrameNo = 11;
  s().DepthOffset = 800;
  DrawBackdrop(*game);
  // 1039 - 800 = 239: the deepest band begins there; above it 959..1039 - 800.
  EXPECT_EQ(BackPixel(*game, 10, 239), 28);
  EXPECT_EQ(BackPixel(*game, 10, 238), 68);
  EXPECT_EQ(BackPixel(*game, 10, 0), 228);  // the sky has gone above the screen
}

TEST_F(BackdropTest, NothingUpToFrameTen) {
  s().FrameNo = 10;
  // Section 3 lets the descent run at later frames, so a DepthCount of 0 shows that the frame
  // limit holds back the counting as well as the drawing.
  s().Section = 3;
  DrawBackdrop(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
  EXPECT_EQ(s().DepthCount, 0);
}

TEST_F(BackdropTest, DescentSpeedsUpSlowsDownAndStopsAtEightHundred) {
  s().FrameNo = 3000;
  s().Section = 3;
  for (int i = 0; i < 64; ++i) DrawBackdrop(*game);
  EXPECT_EQ(s().DepthSpeed, 68);
  int32_t before = s().DepthOffset;
  DrawBackdrop(*game);
  // Speed counts eighths of a row: 68 / 8 truncates to 8 rows, and at the final speed of 8 the
  // step is 1.
  EXPECT_EQ(s().DepthOffset, before + 68 / 8);
  EXPECT_EQ(s().DepthSpeed, 67);
  for (int i = 0; i < 100; ++i) DrawBackdrop(*game);
  EXPECT_EQ(s().DepthSpeed, 8);
  before = s().DepthOffset;
  DrawBackdrop(*game);
  EXPECT_EQ(s().DepthOffset, before + 1);
  for (int i = 0; i < 1000; ++i) DrawBackdrop(*game);
  EXPECT_EQ(s().DepthOffset, 800);
}

TEST_F(BackdropTest, SwatchShowsItsColourAndNumber) {
  s().FrameNo = 11;
  s().ShowSwatch = 1;
  s().SwatchColour = 77;
  DrawBackdrop(*game);
  EXPECT_EQ(BackPixel(*game, 50, 50), 77);
  // Digit 7 of the strip, third place, at (66, 100).
  EXPECT_TRUE(ShowsPatternAt(*game, 66, 100, 33 * 7, 0, 4, 4));
}

}  // namespace
