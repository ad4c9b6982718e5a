#pragma once

#include <array>
#include <cstdint>

struct Display;

// The sheet that holds the digit strip, the glyphs and the title logo.
constexpr int kFontSheet = 4;

// Positions of the opening captions, entries 1..5 (entry 0 unused). Entries 3
// and 4 hold a bar length (x) and a bar row (y). Reset on the first frame of a pass.
struct OpeningCaptions {
  std::array<int32_t, 6> OpeningX{};
  std::array<int32_t, 6> OpeningY{};
};

// Draws value in decimal with digits places, padded with leading zeros; a value
// with more places shows only its leading ones. Negative values draw nothing.
void DrawNumber(Display& d, int sheet, int x, int y, int stripLeft, int stripTop, int stripWidth,
                int height, int value, int digits);
// DrawNumber from the font sheet's digit strip: the score, the result and the swatch.
void DrawFontNumber(Display& d, int x, int y, int value, int digits);
// Glyphs 1..8 and 10 of the font sheet; any other number draws nothing.
void DrawGlyph(Display& d, int x, int y, int glyph);
// The opening caption sequence, drawn for frames -49..15 of a pass; toggle
// (1 or 2) says which of the two lines shows its lit mark.
void DrawTimedCaptions(Display& d, OpeningCaptions& captions, int toggle, int frameNo);
