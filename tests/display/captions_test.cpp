/*
 * Draws numbers, glyphs and the opening captions into the back buffer and compares the result with
 * the font sheet. The sheet is first filled with a known pattern, so ShowsPatternAt can tell which
 * source rectangle a drawn area came from, and CountDrawn shows that nothing else was drawn.
 * Captions move from frame to frame and keep their positions in g.captions, so those tests play
 * the sequence in order up to the frame they look at.
 */
#include "display/captions.h"

#include <gtest/gtest.h>

#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

// Digits as the game draws them: strip at (0, 0), 338 wide, 39 high.
void DrawScore(Game& g, int value, int digits) {
  DrawNumber(g.display, kFontSheet, 10, 4, 0, 0, 338, 38, value, digits);
}

// True when the number drawn at (10, 4) shows these digits, 33 pixels apart.
bool ShowsDigits(Game& g, const std::string& digits) {
  for (size_t k = 0; k < digits.size(); ++k) {
    const int d = digits[k] - '0';
    if (!ShowsPatternAt(g, 10 + 33 * static_cast<int>(k), 4, 33 * d, 0, 33, 39)) return false;
  }
  // The last cell is 34 wide (its right edge is the next cell's first column).
  const int end = 10 + 33 * static_cast<int>(digits.size());
  // For "0007" the cells cover 4 * 33 + 1 = 133 columns from x 10 to 142. The closing column comes
  // from source column 33 * 7 + 33 = 264, x 143 must be clear, and 133 * 39 pixels are drawn in
  // all.
  return ShowsPatternAt(g, end, 4, 33 * (digits.back() - '0') + 33, 0, 1, 39) &&
         BackPixel(g, end + 1, 4) == 0 &&
         CountDrawn(g) == (33 * static_cast<int>(digits.size()) + 1) * 39;
}

// Runs the caption sequence from its first frame up to and including frame last.
void RunCaptionsTo(Game& g, int last) {
  // Every call starts again at frame -49 but carries over Cycle2 and the caption positions. Cycle2
  // alternates between 1 and 2, and the buffer is cleared each time, so only the last frame
  // remains to be checked.
  for (int f = -49; f <= last; ++f) {
    g.s.Cycle2 = g.s.Cycle2 % 2 + 1;
    g.display.BackBuffer.fill(0);
    DrawTimedCaptions(g.display, g.captions, g.s.Cycle2, f);
  }
}

struct GlyphRect {
  int left, top, w, h;
};
// Source rectangles on the font sheet, with width and height counting both edges. Neighbours can
// share a column: glyph 1 covers 0 to 108 and glyph 2 starts at 108.
constexpr GlyphRect kGlyph1{0, 42, 109, 39}, kGlyph2{108, 42, 109, 39}, kGlyph3{215, 42, 108, 39},
    kGlyph4{321, 42, 104, 39}, kGlyph7{0, 186, 201, 49}, kGlyph10{214, 150, 244, 93};

bool ShowsGlyph(Game& g, int x, int y, const GlyphRect& r) {
  // A glyph that runs off the right edge is compared only as far as the screen goes.
  const int w = std::min(r.w, kScreenWidth - x);
  return ShowsPatternAt(g, x, y, r.left, r.top, w, r.h);
}

}  // namespace

TEST(DrawNumber, PadsWithZerosAndKeepsLeadingDigits) {
  const struct {
    int value, digits;
    // With too few digits the low ones are dropped: 12345 in four places shows 1234. The last case
    // is the largest 32-bit integer, which needs all ten places.
    const char* shown;
  } cases[] = {{7, 4, "0007"}, {12345, 4, "1234"}, {0, 3, "000"}, {2147483647, 10, "2147483647"}};
  for (const auto& c : cases) {
    TestGame g;
    FillSheetWithPattern(*g, kFontSheet);
    DrawScore(*g, c.value, c.digits);
    EXPECT_TRUE(ShowsDigits(*g, c.shown)) << c.value;
  }
}

TEST(DrawNumber, NegativeValuesOrNoDigitsDrawNothing) {
  TestGame g;
  FillSheetWithPattern(*g, kFontSheet);
  DrawScore(*g, -1, 3);
  DrawScore(*g, 5, 0);
  EXPECT_EQ(CountDrawn(*g), 0);
}

TEST(DrawGlyph, OnlyKnownGlyphsAreDrawn) {
  TestGame g;
  FillSheetWithPattern(*g, kFontSheet);
  // Neighbours of 10 on both sides, zero and a negative number must draw nothing.
  for (int glyph : {0, 9, 11, -3}) DrawGlyph(g->display, 100, 100, glyph);
  EXPECT_EQ(CountDrawn(*g), 0);
  DrawGlyph(g->display, 100, 100, 10);
  EXPECT_EQ(CountDrawn(*g), 244 * 93);
  EXPECT_TRUE(ShowsGlyph(*g, 100, 100, kGlyph10));
}

TEST(DrawTimedCaptions, BigCaptionLandsAt215AndLeavesTo540) {
  TestGame g;
  FillSheetWithPattern(*g, kFontSheet);
  RunCaptionsTo(*g, -40);
  EXPECT_EQ(g->captions.OpeningX[5], 215);
  EXPECT_TRUE(ShowsGlyph(*g, 215, 230, kGlyph7));
  EXPECT_EQ(CountDrawn(*g), 201 * 49);
  RunCaptionsTo(*g, 15);
  EXPECT_EQ(g->captions.OpeningX[5], 540);
  EXPECT_TRUE(ShowsGlyph(*g, 540, 200, kGlyph10));
  // Glyph 10 is 244 wide, but from x 540 only 640 - 540 = 100 columns fit on the screen.
  EXPECT_EQ(CountDrawn(*g), 100 * 93);
}

TEST(DrawTimedCaptions, LinesStandAt140WithFullBarsAndBlinkInOppositePhase) {
  TestGame g;
  FillSheetWithPattern(*g, kFontSheet);
  RunCaptionsTo(*g, -20);
  EXPECT_EQ(g->captions.OpeningX[1], 140);
  EXPECT_EQ(g->captions.OpeningX[2], 140);
  // This entry is the first bar's length: 263 + 110 = 373, its last column.
  EXPECT_EQ(g->captions.OpeningX[3], 110);
  EXPECT_TRUE(ShowsGlyph(*g, 140, 300, kGlyph1));
  EXPECT_TRUE(ShowsGlyph(*g, 140, 350, kGlyph2));
  // Bar 1 runs from x 263 to 373 on rows 320..325; bar 2 has not started.
  for (int x : {263, 373}) EXPECT_EQ(BackPixel(*g, x, 320), 115) << x;
  EXPECT_EQ(BackPixel(*g, 374, 325), 0);
  EXPECT_EQ(BackPixel(*g, 300, 370), 0);

  RunCaptionsTo(*g, -9);
  // Read from the game instead of assumed, because the phase depends on how many frames have run.
  // The two lines show glyphs 3 and 4 the opposite way round.
  const bool firstPhase = g->s.Cycle2 == 1;
  EXPECT_EQ(g->captions.OpeningX[4], 110);
  EXPECT_EQ(BackPixel(*g, 373, 375), 115);
  EXPECT_TRUE(ShowsGlyph(*g, 390, 300, firstPhase ? kGlyph3 : kGlyph4));
  EXPECT_TRUE(ShowsGlyph(*g, 390, 350, firstPhase ? kGlyph4 : kGlyph3));
}

TEST(DrawTimedCaptions, NothingOutsideTheOpeningFrames) {
  TestGame g;
  FillSheetWithPattern(*g, kFontSheet);
  RunCaptionsTo(*g, 15);
  const auto positions = g->captions.OpeningX;
  g->display.BackBuffer.fill(0);
  // The captions belong to frames -49 to 15, so 16 and -50 are the nearest frames outside. They
  // must draw nothing and leave the positions unmoved.
  for (int f : {16, 40, -50}) DrawTimedCaptions(g->display, g->captions, g->s.Cycle2, f);
  EXPECT_EQ(CountDrawn(*g), 0);
  EXPECT_EQ(g->captions.OpeningX, positions);
}
