/*
 * Checks what the craft's drawing step, the loss flash and the closing curtain leave in the back
 * buffer. The fixture builds the polar and frame tables and fills sheet 2 with one colour, so a
 * pixel of that colour means the craft was drawn there. The drawing step also starts spray sparks,
 * which are counted in the world's spark slots.
 */
#include "play/craft_drawing.h"

#include <gtest/gtest.h>

#include "display/frame_tables.h"
#include "support/test_support.h"
#include "world/polar_tables.h"

namespace {

constexpr uint8_t kSheetColour = 7;

class CraftDrawingTest : public ::testing::Test {
 protected:
  CraftDrawingTest() {
    BuildPolarTables(game->world);
    BuildFrameTables(game->frames);
    SheetPlane(game->display, 2)->fill(kSheetColour);
    game->s.FrameNo = 100;
    game->s.CraftX = 200;
    game->s.CraftY = 300;
  }
  uint8_t Pixel(int x, int y) { return game->display.BackBuffer[y * kScreenWidth + x]; }
  int SparksOn() {
    int n = 0;
    // Spark slots are numbered from 1, so index 0 is left out of the count.
    for (int i = 1; i <= kSparkSlots; ++i) n += game->world.sparks.Slot[i].On;
    return n;
  }
  TestGame game;
};

TEST_F(CraftDrawingTest, LevelCraftCoversItsFrameAtTheCraftPosition) {
  DrawCraftStep(*game);
  EXPECT_EQ(Pixel(200, 300), kSheetColour);
  // The last covered pixel is 200 + 60 - 1 = 259 across and 300 + 23 - 1 = 322 down; the next
  // column and row must stay empty.
  EXPECT_EQ(Pixel(259, 322), kSheetColour);  // 60 x 23
  EXPECT_EQ(Pixel(260, 300), 0);
  EXPECT_EQ(Pixel(200, 323), 0);
  EXPECT_EQ(Pixel(200, 299), 0);
}

TEST_F(CraftDrawingTest, ClimbingCraftIsDrawnThirtyPixelsHigher) {
  game->s.TiltFrame = 1;
  DrawCraftStep(*game);
  EXPECT_EQ(Pixel(200, 270), kSheetColour);
  EXPECT_EQ(Pixel(200, 269), 0);
}

TEST_F(CraftDrawingTest, NoCraftBeforeFrame41OrOnceLost) {
  game->s.FrameNo = 40;
  DrawCraftStep(*game);
  game->s.FrameNo = 41;
  game->s.Dying = 1;
  DrawCraftStep(*game);
  // One check serves both calls, because neither of them may leave a pixel on the screen.
  EXPECT_EQ(Pixel(200, 300), 0);
}

TEST_F(CraftDrawingTest, LowFlightSpraysOnlyInSection2) {
  struct Case {
    int32_t section, y;
    int sparks;
  };
  const Case cases[] = {{2, 410, 0}, {2, 411, 1}, {2, 421, 2},
                        {2, 431, 3}, {1, 431, 0}, {3, 431, 0}};
  for (const Case& c : cases) {
    // Sparks stay on from one case to the next unless they are cleared, which would inflate the
    // later counts.
    for (Spark& spark : game->world.sparks.Slot) spark.On = 0;
    game->s.Section = c.section;
    game->s.CraftY = c.y;
    DrawCraftStep(*game);
    EXPECT_EQ(SparksOn(), c.sparks) << c.section << " " << c.y;
  }
  // The positions come from the section 2 case at height 431. The two cases after it start no
  // sparks, and clearing On leaves X and Y as they were, so this works only while that case is the
  // last one that sprays.
  EXPECT_EQ(game->world.sparks.Slot[1].X, 200 + 431 - 405);
  EXPECT_EQ(game->world.sparks.Slot[3].X, 200 + 431 - 407);
  EXPECT_EQ(game->world.sparks.Slot[1].Y, 470);
}

TEST_F(CraftDrawingTest, LossFlashesWhiteThenDark) {
  // Blast frame -1 means the explosion has not begun. Frames 0 to 2 give 255, 3 to 9 give 11, and
  // from 10 the screen is left alone.
  const std::pair<int32_t, uint8_t> cases[] = {{-1, 0}, {0, 255}, {2, 255},
                                               {3, 11}, {9, 11},  {10, 0}};
  for (auto [frame, colour] : cases) {
    game->display.BackBuffer.fill(0);
    game->s.BlastFrameA = frame;
    DrawLossFlash(*game);
    EXPECT_EQ(Pixel(0, 0), colour) << frame;
    EXPECT_EQ(Pixel(639, 479), colour) << frame;
  }
}

TEST_F(CraftDrawingTest, CurtainClosesTenPixelsAFrameFromBlastFrame51) {
  game->display.BackBuffer.fill(5);
  game->s.BlastFrameA = 50;
  DrawCurtain(*game);
  EXPECT_EQ(game->s.CurtainHeight, 0);
  EXPECT_EQ(Pixel(0, 0), 5);
  game->s.BlastFrameA = 51;
  DrawCurtain(*game);
  DrawCurtain(*game);
  EXPECT_EQ(game->s.CurtainHeight, 20);
  // At height 20 the upper part reaches down to row 20 inclusive, and the lower part starts at 480
  // - 20 = 460.
  EXPECT_EQ(Pixel(320, 20), 0);
  EXPECT_EQ(Pixel(320, 21), 5);
  EXPECT_EQ(Pixel(320, 460), 0);
  EXPECT_EQ(Pixel(320, 459), 5);
}

}  // namespace
