/*
 * Builds the frame tables and checks chosen rows of them: the first and last rows, those where the
 * sheet changes, and unused ones. A row holds a destination and a source rectangle whose right and
 * bottom edges are included. The last test passes a row to DrawFrame to show that these edges
 * really are drawn.
 */
#include "display/frame_tables.h"

#include <gtest/gtest.h>

#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

// The values come in the order destination x and y, then source left, top, right and bottom; what
// names the row when a check fails.
void ExpectRow(const FrameRow& r, std::array<int, 6> want, const char* what) {
  EXPECT_EQ(r.DestX, want[0]) << what;
  EXPECT_EQ(r.DestY, want[1]) << what;
  EXPECT_EQ(r.SrcLeft, want[2]) << what;
  EXPECT_EQ(r.SrcTop, want[3]) << what;
  EXPECT_EQ(r.SrcRight, want[4]) << what;
  EXPECT_EQ(r.SrcBottom, want[5]) << what;
}

}  // namespace

TEST(BuildFrameTables, FlyInRowsNameTheirSheetAndRectangle) {
  TestGame g;
  BuildFrameTables(g->frames);
  const auto& fly = g->frames.FlyInFrames;
  // Rows count from 1, and the sheet changes between rows 17 and 18; row 0 is unused and keeps
  // sheet 0.
  for (int row = 1; row <= 30; ++row) EXPECT_EQ(fly[row].Sheet, row <= 17 ? 1 : 2) << row;
  EXPECT_EQ(fly[0].Sheet, 0);
  ExpectRow(fly[1].Frame, {109, 35, 0, 0, 292, 170}, "first, largest frame");
  ExpectRow(fly[17].Frame, {326, 211, 401, 355, 458, 431}, "last on sheet 1");
  ExpectRow(fly[18].Frame, {320, 194, 0, 154, 58, 256}, "first on sheet 2");
  ExpectRow(fly[29].Frame, {105, 226, 453, 70, 511, 112}, "reaches column 511");
  ExpectRow(fly[30].Frame, {79, 242, 453, 115, 511, 137}, "where the craft stops");
}

TEST(BuildFrameTables, CraftRowsAreFilledOnlyWhereUsed) {
  TestGame g;
  g->frames.CraftFrames[10].DestX = 99;  // a rebuild leaves no stale rows
  BuildFrameTables(g->frames);
  const auto& craft = g->frames.CraftFrames;
  ExpectRow(craft[1], {0, -30, 191, 152, 249, 234}, "steepest climb");
  ExpectRow(craft[4], {0, 0, 385, 154, 444, 176}, "level");
  ExpectRow(craft[7], {0, -30, 450, 151, 509, 230}, "steepest dive");
  ExpectRow(craft[21], {-5, -15, 6, 288, 60, 342}, "muzzle flash 1");
  ExpectRow(craft[24], {0, -5, 149, 306, 164, 325}, "muzzle flash 4");
  ExpectRow(craft[27], {0, 0, 248, 308, 285, 325}, "second shot phase");
  // Row 10 is the one set to 99 above, so zeros here also show that a rebuild clears it.
  for (int row : {0, 8, 10, 20, 25}) ExpectRow(craft[row], {0, 0, 0, 0, 0, 0}, "unused");
}

TEST(DrawFrame, LastFlyInFramesDrawColumn511OfSheetTwo) {
  TestGame g;
  BuildFrameTables(g->frames);
  FillSheetWithPattern(*g, 2);
  const FrameRow& row = g->frames.FlyInFrames[30].Frame;
  DrawFrame(g->display, 2, row, row.DestX, row.DestY);
  // Both edges count: 511 - 453 + 1 = 59 columns and 137 - 115 + 1 = 23 rows.
  EXPECT_EQ(CountDrawn(*g), 59 * 23);
  EXPECT_TRUE(ShowsPatternAt(*g, 79, 242, 453, 115, 59, 23));
  // The last column drawn, x 79 + 58 = 137, must come from source column 511; an excluded right
  // edge would leave it empty.
  EXPECT_EQ(BackPixel(*g, 79 + 58, 242), SheetPattern(511, 115));
}
