// The font sheet: digits, opening and closing captions, the title logo.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "art.h"
#include "caption_art.h"
#include "raster.h"

namespace {

const CaptionStyle kGoldLetters{ramp::kGold, 1.0f, 0.25f, 1, ramp::kGrey.First, 0};
const CaptionStyle kWhiteLetters{ramp::kIce, 1.0f, 0.45f, 1, ramp::kNavy.First, 0};
const CaptionStyle kLineLetters{ramp::kIce, 1.0f, 0.5f, 0, ramp::kNavy.First, 0};
const CaptionStyle kHotLetters{ramp::kOrange,         1.0f, 0.2f, 1, ramp::kRed.First,
                               ramp::kGold.Lightest()};
const CaptionStyle kGreenMark{ramp::kLime, 1.0f, 0.4f, 1, ramp::kGrey.First, 0};
const CaptionStyle kDimMark{ramp::kTeal, 0.75f, 0.2f, 1, ramp::kGrey.First, 0};

}  // namespace

void PaintDigit(IndexedImage& s, int digit) {
  // The cell's first and last columns stay empty: a digit's source rectangle reaches one
  // column into the next cell.
  IndexedImage inner(s.Width - 2, s.Height);
  LetterCaption(inner, std::to_string(digit), kGoldLetters, 1);
  for (int y = 0; y < inner.Height; ++y) {
    for (int x = 0; x < inner.Width; ++x) s.Set(x + 1, y, inner.At(x, y));
  }
}

void PaintGlyph(IndexedImage& s, int glyph) {
  switch (glyph) {
    case 1:
      LetterCaption(s, "機体確認", kLineLetters, 3);
      break;
    case 2:
      LetterCaption(s, "武装確認", kLineLetters, 3);
      break;
    case 3:
      LetterCaption(s, "ＯＫ！", kGreenMark, 4);
      break;
    case 4:
      LetterCaption(s, "ＯＫ！", kDimMark, 4);
      break;
    case 10: {
      // The big caption's replacement: "launch!" rushing to the right, trailing two fading
      // after-images of its own shape rather than lines that would read as extra strokes.
      IndexedImage letters(s.Width, s.Height);
      LetterCaption(letters, "発進！", kHotLetters, 3);
      for (const auto& [shift, shade] :
           {std::pair{8, ramp::kRed.At(0.3f)}, std::pair{4, ramp::kOrange.At(0.35f)}}) {
        for (int y = 0; y < s.Height; ++y) {
          for (int x = 0; x < s.Width; ++x) {
            if (letters.At(x + shift, y) != 0) s.Set(x, y, shade);
          }
        }
      }
      Stamp(s, letters, 0, 0);
      break;
    }
    default:  // 5..8: one caption in four heights, so that it lands with a squash
      LetterCaption(s, "作戦開始", kHotLetters, 2, true);
      break;
  }
}

void PaintCaption(IndexedImage& s, int which) {
  switch (which) {
    case 1: {  // title logo
      const CaptionStyle logo{ramp::kIce, 1.0f, 0.2f, 1, ramp::kNavy.First, ramp::kCyan.At(0.6f)};
      LetterCaption(s, "Tessara", logo, 1);
      break;
    }
    case 2: {  // closing caption, shown after a clear and after a loss alike; the pieces
               // that assemble it cover its top 56 rows
      IndexedImage top(s.Width, 56);
      LetterCaption(top, "作戦終了", kHotLetters, 2);
      for (int y = 0; y < top.Height; ++y) {
        for (int x = 0; x < top.Width; ++x) s.Set(x, y, top.At(x, y));
      }
      break;
    }
    case 3:
      LetterCaption(s, "今回の得点", kWhiteLetters, 3);
      break;
    case 4:
      LetterCaption(s, "記録更新！", kGoldLetters, 3);
      break;
    default:
      LetterCaption(s, "再現中", kGreenMark, 4);
      break;
  }
}
