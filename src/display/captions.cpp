/*
 * Draws numbers and captions from rectangles of a sheet, and runs the opening's caption animation.
 * The animation keeps its positions in OpeningCaptions and moves them by a fixed step per call, so
 * it has to be called once for each frame, in order, starting at -49, where the positions are
 * reset.
 */
#include "display/captions.h"

#include <string>

#include "display/display.h"

namespace {

// Glyphs 1..10 of the font sheet; glyph 9 does not exist.
constexpr std::array<SheetRect, 11> kGlyphs = {{
    {0, 0, -1, -1},
    {0, 42, 108, 80},
    {108, 42, 216, 80},
    {215, 42, 322, 80},
    {321, 42, 424, 80},
    {0, 81, 200, 131},
    {0, 133, 200, 184},
    {0, 186, 200, 234},
    {0, 234, 200, 268},
    {0, 0, -1, -1},
    {214, 150, 457, 242},
}};

constexpr int kBarColour = 115;
// More places than any screen line could show are never asked for.
constexpr int kMaxDigits = 64;

// Slides in from x = -100 by 35 on each of the nine frames -48..-40, reaching 215, while the glyph
// changes from 8 down to 5. From frame 3 on it leaves to the right by 25 a frame.
void DrawBigCaption(Display& d, OpeningCaptions& captions, int f) {
  int32_t& x = captions.OpeningX[5];
  const int32_t y = captions.OpeningY[5];
  if (f == -49) {
    DrawGlyph(d, x, y + 15, 8);
  } else if (f <= -41) {
    x += 35;
    DrawGlyph(d, x, y + 15, 8);
  } else if (f == -40) {
    x += 35;
    DrawGlyph(d, x, y + 10, 7);
  } else if (f == -39) {
    DrawGlyph(d, x, y + 5, 6);
  } else if (f <= -6) {
    DrawGlyph(d, x, y, 5);
  } else {
    if (f >= 3) x += 25;
    DrawGlyph(d, x, y - 20, 10);
  }
}

// The two caption lines slide in, their bars grow, then their marks blink in
// opposite phase.
void DrawCaptionLines(Display& d, OpeningCaptions& captions, int toggle, int f) {
  auto& cx = captions.OpeningX;
  const auto& cy = captions.OpeningY;
  // Ten steps of 27 take the first line from -130 to 140; the second does the same five frames
  // later. Each bar grows to 110 in five steps of 22, after its line has stopped.
  if (f >= -34 && f <= -25) cx[1] += 27;
  DrawGlyph(d, cx[1], cy[1], 1);
  if (f >= -24 && f <= -20) cx[3] += 22;
  if (f >= -24) FillBox(d, cx[1] + 123, cy[3], cx[1] + 123 + cx[3], cy[3] + 5, kBarColour);
  if (f >= -14 && f <= -10) cx[4] += 22;
  if (f >= -14) FillBox(d, cx[2] + 123, cy[4], cx[2] + 123 + cx[4], cy[4] + 5, kBarColour);
  if (f >= -29 && f <= -20) cx[2] += 27;
  DrawGlyph(d, cx[2], cy[2], 2);
  if (f >= -19) DrawGlyph(d, cx[1] + 250, cy[1], toggle == 1 ? 3 : 4);
  if (f >= -9) DrawGlyph(d, cx[2] + 250, cy[2], toggle == 2 ? 3 : 4);
}

}  // namespace

void DrawNumber(Display& d, int sheet, int x, int y, int stripLeft, int stripTop, int stripWidth,
                int height, int value, int digits) {
  // A minus sign would pick a cell outside the digit strip, so negative values draw nothing.
  if (value < 0 || digits <= 0 || digits > kMaxDigits) return;
  std::string text = std::to_string(value);
  // Value 7 with 3 digits becomes "007".
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  // Digit d lies in the strip's cell d, 33 pixels a cell for the font sheet's strip.
  const int cell = stripWidth / 10;
  for (int i = 0; i < digits; ++i) {
    const int left = stripLeft + (text[i] - '0') * cell;
    Blit(d, sheet, x, y, left, stripTop, left + cell, stripTop + height, kBlitKeyed);
    x += cell;
  }
}

void DrawFontNumber(Display& d, int x, int y, int value, int digits) {
  DrawNumber(d, kFontSheet, x, y, 0, 0, 338, 38, value, digits);
}

void DrawGlyph(Display& d, int x, int y, int glyph) {
  if (glyph < 1 || glyph >= static_cast<int>(kGlyphs.size())) return;
  BlitKeyed(d, kFontSheet, x, y, kGlyphs[glyph]);
}

void DrawTimedCaptions(Display& d, OpeningCaptions& captions, int toggle, int frameNo) {
  if (frameNo < -49 || frameNo > 15) return;
  if (frameNo == -49) {
    // Slots 1 and 2 hold the caption lines and 5 the big caption. Slots 3 and 4 belong to the
    // bars: their X entries are widths, growing from 0, and their Y entries are positions.
    captions.OpeningX = {0, -130, -130, 0, 0, -100};
    captions.OpeningY = {0, 300, 350, 320, 370, 220};
  }
  DrawBigCaption(d, captions, frameNo);
  if (frameNo >= -35 && frameNo <= 0) DrawCaptionLines(d, captions, toggle, frameNo);
}
