/*
 * Checks the drawing primitives Blit, SetClip, FillBox, StretchBlit and FlashScreen by drawing
 * into a back buffer and comparing the result with counts and pixels worked out by hand. The
 * sprite tests fill a sheet with a position-dependent pattern first, so a pixel on the screen
 * tells which source pixel it came from. Counting the drawn pixels then rules out stray ones
 * outside the expected block. Rectangles name their last column and row, so 0 to 9 covers ten
 * pixels. Clip, sheets and back buffer belong to the display and carry over between calls, which
 * is why table cases each build a fresh game.
 */
#include <gtest/gtest.h>

#include "display/display.h"
#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

struct BlitCase {
  const char* what;
  // Source pixel (l, t) lands on (x, y) before clipping; r and b are still part of the source.
  int x, y, l, t, r, b;
  // Expected: the pattern block drawn (w == 0: nothing at all).
  int atX, atY, srcX, srcY, w, h;
};

}  // namespace

TEST(Blit, ClipsInTheOrderLeftRightTopBottomThenToTheSheet) {
  // Cutting the destination moves the source start by the same amount: in "partly above" y = -3
  // loses three rows, so drawing starts at row 0 from source row 6 + 3 = 9 and 10 - 3 = 7 rows
  // remain.
  const BlitCase cases[] = {
      {"partly left", -5, 20, 0, 0, 9, 9, 0, 20, 5, 0, 5, 10},
      {"last column at ClipRight", 630, 20, 0, 0, 9, 9, 630, 20, 0, 0, 10, 10},
      {"one further loses it", 631, 20, 0, 0, 9, 9, 631, 20, 0, 0, 9, 10},
      {"partly above", 20, -3, 4, 6, 13, 15, 20, 0, 4, 9, 10, 7},
      {"last row at ClipBottom", 20, 470, 0, 0, 9, 9, 20, 470, 0, 0, 10, 10},
      {"wholly left", -20, 20, 100, 100, 109, 109, 0, 0, 0, 0, 0, 0},
      {"wholly right", 640, 20, 100, 100, 109, 109, 0, 0, 0, 0, 0, 0},
      {"wholly above", 20, -10, 100, 100, 109, 109, 0, 0, 0, 0, 0, 0},
      {"wholly below", 20, 480, 100, 100, 109, 109, 0, 0, 0, 0, 0, 0},
      {"empty source", 20, 20, 9, 9, 8, 9, 0, 0, 0, 0, 0, 0},
      // The source is cut to the 640 x 480 sheet; the destination moves with it.
      {"source right of the sheet", 0, 0, 630, 0, 649, 3, 0, 0, 630, 0, 10, 4},
      {"source below the sheet", 0, 0, 0, 475, 3, 484, 0, 0, 0, 475, 4, 5},
      {"source left of the sheet", 100, 50, -4, 0, 5, 3, 104, 50, 0, 0, 6, 4},
      {"source above the sheet", 100, 50, 0, -2, 3, 3, 100, 52, 0, 0, 4, 4},
      {"source wholly off the sheet", 0, 0, 700, 0, 710, 5, 0, 0, 0, 0, 0, 0},
  };
  for (const BlitCase& c : cases) {
    TestGame g;
    FillSheetWithPattern(*g, 3);
    Blit(g->display, 3, c.x, c.y, c.l, c.t, c.r, c.b, kBlitOpaque);
    // For the cases that expect nothing, w * h is 0 and this count is what catches a stray pixel.
    EXPECT_EQ(CountDrawn(*g), c.w * c.h) << c.what;
    EXPECT_TRUE(ShowsPatternAt(*g, c.atX, c.atY, c.srcX, c.srcY, c.w, c.h)) << c.what;
  }
}

TEST(Blit, NarrowClipCutsEverySideAndOtherSheetsOrModesDrawNothing) {
  TestGame g;
  FillSheetWithPattern(*g, 101);
  SetClip(g->display, 100, 100, 109, 104);
  // The clip cuts 100 - 95 = 5 columns and 100 - 98 = 2 rows off the start, so source (5, 2)
  // appears at (100, 100); the far sides end at 109 and 104, leaving 10 x 5.
  Blit(g->display, 101, 95, 98, 0, 0, 19, 19, kBlitOpaque);
  EXPECT_EQ(CountDrawn(*g), 10 * 5);
  EXPECT_TRUE(ShowsPatternAt(*g, 100, 100, 5, 2, 10, 5));
  // The full clip has to come back first: under the narrow one the blits at (0, 0) below would
  // draw nothing whatever their sheet or mode.
  SetClip(g->display, 0, 0, 639, 479);
  g->display.BackBuffer.fill(0);
  for (int sheet : {0, 7, 100, 102}) Blit(g->display, sheet, 0, 0, 0, 0, 9, 9, kBlitOpaque);
  // Sheet 1 gets visible content, so a mode that was wrongly accepted would show up in the count.
  FillSheetWithPattern(*g, 1);
  for (int mode : {0, 3, -1}) Blit(g->display, 1, 0, 0, 0, 0, 9, 9, mode);
  EXPECT_EQ(CountDrawn(*g), 0);
}

TEST(Blit, ColourKeyKeepsTheBackBufferUnderIndexZero) {
  TestGame g;
  PixelPlane& sheet = *SheetPlane(g->display, 2);
  sheet[0] = 0;
  sheet[1] = 5;
  // A background of 9 tells a kept pixel from one overwritten with index 0.
  g->display.BackBuffer.fill(9);
  Blit(g->display, 2, 10, 10, 0, 0, 1, 0, kBlitKeyed);
  EXPECT_EQ(BackPixel(*g, 10, 10), 9);
  EXPECT_EQ(BackPixel(*g, 11, 10), 5);
  // The opaque blit comes second because it replaces the 9 that the keyed one had to leave.
  Blit(g->display, 2, 10, 10, 0, 0, 1, 0, kBlitOpaque);
  EXPECT_EQ(BackPixel(*g, 10, 10), 0);
}

TEST(SetClip, KeepsTheRectangleOnTheScreen) {
  TestGame g;
  SetClip(g->display, -10, -5, 700, 500);
  EXPECT_EQ(g->display.ClipLeft, 0);
  EXPECT_EQ(g->display.ClipTop, 0);
  EXPECT_EQ(g->display.ClipRight, 639);
  EXPECT_EQ(g->display.ClipBottom, 479);
  FillSheetWithPattern(*g, 1);
  // Source columns 3 to 639 land on 0 to 636, and rows 3 to 479 on 0 to 476, hence 637 x 477.
  Blit(g->display, 1, -3, -3, 0, 0, 639, 479, kBlitOpaque);
  EXPECT_EQ(CountDrawn(*g), 637 * 477);
}

TEST(FillBox, ClampsToTheClipAndDrawsNothingWhollyOutside) {
  const struct {
    int x1, y1, x2, y2;
    int filled;
  } cases[] = {
      {0, 0, 640, 480, 640 * 480},  // 640 and 480 clamp to 639 and 479
      {-20, 0, -1, 479, 0},
      {-20, 0, 0, 479, 480},  // column 0 only
      {640, 0, 700, 479, 0},
      {0, -5, 639, -1, 0},
      {0, 480, 639, 481, 0},
      {10, 10, 9, 20, 0},  // corners are not reordered
      {3, 4, 5, 4, 3},
  };
  for (const auto& c : cases) {
    TestGame g;
    FillBox(g->display, c.x1, c.y1, c.x2, c.y2, 77);
    EXPECT_EQ(std::count(g->display.BackBuffer.begin(), g->display.BackBuffer.end(), 77), c.filled)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  TestGame g;
  FillBox(g->display, -20, 0, 0, 479, 77);
  EXPECT_EQ(BackPixel(*g, 0, 479), 77);
  EXPECT_EQ(BackPixel(*g, 1, 0), 0);
  // Both ends of the clip are filled: 100 to 200 is 101 columns and 100 to 150 is 51 rows. Colour
  // 3 keeps the column of 77 out of the count.
  SetClip(g->display, 100, 100, 200, 150);
  FillBox(g->display, 0, 0, 639, 479, 3);
  EXPECT_EQ(std::count(g->display.BackBuffer.begin(), g->display.BackBuffer.end(), 3), 101 * 51);
  EXPECT_EQ(BackPixel(*g, 100, 100), 3);
  EXPECT_EQ(BackPixel(*g, 200, 150), 3);
}

TEST(StretchBlit, ScalesByNearestNeighbourWithSevenBitSteps) {
  const struct {
    // A percentage that divides: the last drawn column is (R - L) * 100 / zoom, so 200 gives 10 *
    // 100 / 200 = 5, six columns, and 50 gives 20, twenty-one columns.
    int zoom;
    int size;   // sides of the drawn picture for a 11 x 11 source (R - L = 10)
    int every;  // source pixels per drawn pixel, times 2
  } cases[] = {{100, 11, 2}, {200, 6, 4}, {50, 21, 1}};
  for (const auto& c : cases) {
    TestGame g;
    FillSheetWithPattern(*g, 4);
    StretchBlit(g->display, 4, 50, 60, 200, 100, 210, 110, c.zoom, c.zoom);
    EXPECT_EQ(CountDrawn(*g), c.size * c.size) << c.zoom;
    // At zoom 50 each source pixel shows twice: i = 0, 1, 2, 3 read columns 200, 200, 201, 201.
    for (int j = 0; j < c.size; ++j)
      for (int i = 0; i < c.size; ++i)
        ASSERT_EQ(BackPixel(*g, 50 + i, 60 + j),
                  SheetPattern(200 + i * c.every / 2, 100 + j * c.every / 2))
            << c.zoom << " " << i << "," << j;
  }
}

TEST(StretchBlit, RefusesEmptyOrOversizedPicturesAndSourcesOffTheSheet) {
  const struct {
    int sheet, l, t, r, b, zoomX, zoomY;
  } cases[] = {
      {4, 211, 90, 406, 146, 6000, 6000},  // 195 * 100 / 6000 = 3, but 56 * 100 / 6000 = 0
      {4, 211, 90, 406, 146, 0, 100},     {4, 211, 90, 406, 146, 100, -50},
      {4, 0, 0, 400, 10, 50, 100},    // 801 columns wide
      {4, 0, 0, 10, 300, 100, 50},    // 601 rows high
      {4, 10, 10, 10, 20, 100, 100},  // no width at all
      {4, -1, 0, 10, 10, 100, 100},       {4, 630, 0, 640, 10, 100, 100},
      {4, 0, 470, 10, 480, 100, 100},     {101, 0, 0, 10, 10, 100, 100},
      {7, 0, 0, 10, 10, 100, 100},
  };
  for (const auto& c : cases) {
    TestGame g;
    // Sheet 101 is filled for its own case, so its refusal is not just a blank picture.
    FillSheetWithPattern(*g, c.sheet == 101 ? 101 : 4);
    StretchBlit(g->display, c.sheet, 0, 0, c.l, c.t, c.r, c.b, c.zoomX, c.zoomY);
    EXPECT_EQ(CountDrawn(*g), 0) << c.sheet << " " << c.l << " " << c.zoomX;
  }
}

TEST(StretchBlit, TitleLogoShrinksAndIsClippedLikeASprite) {
  TestGame g;
  FillSheetWithPattern(*g, 4);
  StretchBlit(g->display, 4, 600, 0, 211, 90, 406, 146, 300, 300);  // 65 x 18 last column and row
  // The whole picture would be 66 x 19, but from x = 600 only columns 600 to 639 fit, which leaves
  // 40.
  EXPECT_EQ(CountDrawn(*g), 40 * 19);
  EXPECT_EQ(BackPixel(*g, 600, 0), SheetPattern(211, 90));
  // step 195 * 128 / 65 = 384: every third column
  EXPECT_EQ(BackPixel(*g, 601, 0), SheetPattern(214, 90));
}

namespace {

TEST(FlashScreenTest, ReducedAFlashMovesEachPixelAQuarterTowardItsColour) {
  Display d;
  // With a grey ramp an index equals its brightness, so the blended colours can be checked as
  // plain index numbers.
  for (size_t i = 0; i < d.PaletteEntries.size(); ++i) {
    const auto v = static_cast<uint8_t>(i);
    d.PaletteEntries[i] = PaletteEntry{v, v, v, 0};  // a grey ramp
  }
  d.BackBuffer.fill(0);
  d.BackBuffer[1] = 200;
  FlashScreen(d, 255);
  EXPECT_EQ(d.BackBuffer[0], 255);  // as drawn: a plain fill
  d.ReduceFlashes = true;
  // The plain fill above overwrote both test pixels, so they are set again before the reduced
  // flash.
  d.BackBuffer.fill(0);
  d.BackBuffer[1] = 200;
  // Leaving out row 479 gives the last check a pixel that the flash must not touch.
  SetClip(d, 0, 0, 639, 478);
  FlashScreen(d, 255);
  EXPECT_EQ(d.BackBuffer[0], 63);                  // 0 + 255 / 4
  EXPECT_EQ(d.BackBuffer[1], 213);                 // 200 + 55 / 4
  EXPECT_EQ(d.BackBuffer[479 * kScreenWidth], 0);  // outside the clip
}

}  // namespace
