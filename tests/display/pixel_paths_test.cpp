#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/frame_output.h"
#include "display/pixel_kernels.h"
#include "support/test_support.h"

// Every fast form of the pixel loops against plain per-pixel loops written
// from what the primitives promise, on sizes, offsets, clips and key
// patterns that reach the edges of the sheet and of the screen.

namespace {

struct Clip {
  int left, top, right, bottom;
};

// Where the source pixel of screen pixel (X, Y) lies; the blit draws (X, Y)
// when it is inside the clip and the source pixel inside both the rectangle
// and the sheet.
void ReferenceBlit(const PixelPlane& sheet, PixelPlane& screen, const Clip& clip, int x, int y,
                   int l, int t, int r, int b, bool keyed) {
  const int64_t lastRow = std::min<int64_t>(clip.bottom, int64_t{y} + b - t);
  const int64_t lastCol = std::min<int64_t>(clip.right, int64_t{x} + r - l);
  for (int64_t row = std::max(clip.top, y); row <= lastRow; ++row) {
    for (int64_t col = std::max(clip.left, x); col <= lastCol; ++col) {
      const int64_t sx = col - x + l, sy = row - y + t;
      if (sx < std::max(l, 0) || sx > std::min(r, kScreenWidth - 1)) continue;
      if (sy < std::max(t, 0) || sy > std::min(b, kScreenHeight - 1)) continue;
      const uint8_t v = sheet[sy * kScreenWidth + sx];
      if (!keyed || v != 0) screen[row * kScreenWidth + col] = v;
    }
  }
}

// Index 0 where the pattern says so, else a value that tells pixels apart.
enum class Keys { None, All, Alternate, Runs, Random };

void FillSheet(PixelPlane& sheet, Keys keys, std::mt19937& random) {
  for (int i = 0; i < kScreenPixels; ++i) {
    const auto value = static_cast<uint8_t>(1 + i % 253);
    bool hole = false;
    switch (keys) {
      case Keys::None:
        break;
      case Keys::All:
        hole = true;
        break;
      case Keys::Alternate:
        hole = i % 2 == 0;
        break;
      case Keys::Runs:
        hole = i / 5 % 3 == 0;
        break;
      case Keys::Random:
        hole = random() % 3 == 0;
        break;
    }
    sheet[i] = hole ? 0 : value;
  }
}

std::string PathName(PixelPath path) {
  switch (path) {
    case PixelPath::Portable:
      return "Portable";
    case PixelPath::Sse2:
      return "Sse2";
    case PixelPath::Avx2:
      return "Avx2";
    case PixelPath::Avx512:
      return "Avx512";
  }
  return "?";
}

class PixelPaths : public testing::TestWithParam<PixelPath> {
 protected:
  void SetUp() override {
    if (!UsePixelPath(GetParam())) GTEST_SKIP() << "this processor lacks " << PathName(GetParam());
  }
  void TearDown() override { UsePixelPath(BestPixelPath()); }
  // A screen of noise, so that every byte a blit must keep shows when it is lost.
  const PixelPlane& Noise() {
    if (!noise_) {
      noise_ = std::make_unique<PixelPlane>();
      for (uint8_t& p : *noise_) p = static_cast<uint8_t>(random_());
    }
    return *noise_;
  }
  std::mt19937 random_{19};

 private:
  std::unique_ptr<PixelPlane> noise_;
};

// Widths around every vector size, at the left and right edges of the sheet
// and the screen, with rectangles that run off the sheet.
TEST_P(PixelPaths, BlitGivesTheBytesOfThePlainLoop) {
  const int widths[] = {1, 2, 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 60, 63, 64, 65, 100, 129, 640};
  const int sourceLefts[] = {0, 3, 639};
  const int sourceTops[] = {0, 477};
  const int destXs[] = {-70, -1, 0, 5, 580, 633, 639};
  const int destYs[] = {-1, 478};
  const Clip clips[] = {{0, 0, 639, 479}, {100, 90, 109, 104}, {3, 2, 636, 477}};
  TestGame g;
  Display& d = g->display;
  PixelPlane& sheet = *SheetPlane(d, 3);
  PixelPlane expected;
  int cases = 0;
  for (Keys keys : {Keys::None, Keys::All, Keys::Alternate, Keys::Runs, Keys::Random}) {
    FillSheet(sheet, keys, random_);
    for (int w : widths) {
      for (int l : sourceLefts) {
        for (int t : sourceTops) {
          for (int x : destXs) {
            for (int y : destYs) {
              const Clip& c = clips[cases % 3];
              const bool keyed = cases % 4 != 0;
              ++cases;
              SetClip(g->display, c.left, c.top, c.right, c.bottom);
              d.BackBuffer = Noise();
              expected = d.BackBuffer;
              const int r = l + w - 1, b = t + 2;
              ReferenceBlit(sheet, expected, c, x, y, l, t, r, b, keyed);
              Blit(g->display, 3, x, y, l, t, r, b, keyed ? kBlitKeyed : kBlitOpaque);
              ASSERT_TRUE(d.BackBuffer == expected)
                  << "width " << w << " source (" << l << ", " << t << ") to (" << x << ", " << y
                  << ") keys " << static_cast<int>(keys) << (keyed ? " keyed" : " opaque");
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(cases, 5 * 19 * 3 * 2 * 7 * 2);
}

// The rectangle loop itself at every width up to three of the widest vectors
// and at every alignment, over rows an odd stride apart (so each row starts at
// another alignment): the bytes past each row's end stay as they were.
TEST_P(PixelPaths, KeyedRowsStopAtTheirLastByte) {
  constexpr size_t kStride = 259, kRows = 3;
  std::vector<uint8_t> from(kStride * kRows), to(from.size()), expected(from.size());
  for (Keys keys : {Keys::None, Keys::Alternate, Keys::Random}) {
    for (size_t i = 0; i < from.size(); ++i) {
      from[i] = keys == Keys::None || (keys == Keys::Alternate ? i % 2 : random_() % 3)
                    ? static_cast<uint8_t>(1 + i % 200)
                    : 0;
    }
    for (size_t start = 0; start < 64; start += 7) {
      for (size_t count = 0; count <= 192; ++count) {
        for (uint8_t& p : to) p = static_cast<uint8_t>(random_());
        expected = to;
        for (size_t row = 0; row < kRows; ++row) {
          for (size_t i = row * kStride + start; i < row * kStride + start + count; ++i) {
            if (from[i] != 0) expected[i] = from[i];
          }
        }
        ActiveKernels().CopyKeyed(from.data() + start, to.data() + start, count, kRows, kStride);
        ASSERT_EQ(to, expected) << "start " << start << " count " << count;
      }
    }
  }
}

TEST_P(PixelPaths, ConversionLooksUpEveryPixel) {
  TestGame g;
  Display& d = g->display;
  for (size_t i = 0; i < d.PaletteEntries.size(); ++i) {
    d.PaletteEntries[i] = {static_cast<uint8_t>(random_()), static_cast<uint8_t>(random_()),
                           static_cast<uint8_t>(random_()), static_cast<uint8_t>(i)};
  }
  d.BackBuffer = Noise();
  std::vector<uint32_t> rgb(kScreenPixels);
  ConvertToRgb32(d.BackBuffer.data(), d.PaletteEntries.data(), rgb.data());
  for (int i = 0; i < kScreenPixels; ++i) {
    const PaletteEntry& e = d.PaletteEntries[d.BackBuffer[i]];
    const uint32_t want = 0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
    ASSERT_EQ(rgb[i], want) << "pixel " << i;
  }
  // Lengths that end inside a vector, from starts at every offset of one,
  // with nothing written past them: the last vector of a length that is not
  // a whole number of vectors overlaps the one before it.
  std::vector<uint32_t> colours(256), out(80);
  for (uint32_t& c : colours) c = static_cast<uint32_t>(random_());
  for (size_t start = 0; start < 16; start += 5) {
    const uint8_t* pixels = d.BackBuffer.data() + start;
    for (size_t count = 0; count <= 70; ++count) {
      std::fill(out.begin(), out.end(), 0xDEADBEEFu);
      ActiveKernels().Convert(pixels, colours.data(), out.data(), count);
      for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i], i < count ? colours[pixels[i]] : 0xDEADBEEFu)
            << "start " << start << " count " << count << " pixel " << i;
      }
    }
  }
}

// Every path turns a frame into the bytes the plain loop makes, for each
// colour at every place of a vector (the indexes count up, each frame row
// shifted by one against the vectors) and for noise.
TEST_P(PixelPaths, ConversionGivesTheBytesOfThePlainLoop) {
  std::vector<uint32_t> colours(256);
  for (uint32_t& c : colours) c = static_cast<uint32_t>(random_());
  std::vector<uint8_t> counting(kScreenPixels);
  for (size_t i = 0; i < counting.size(); ++i) {
    counting[i] = static_cast<uint8_t>(i + i / kScreenWidth);
  }
  const uint8_t* const frames[] = {counting.data(), Noise().data()};
  for (const uint8_t* pixels : frames) {
    // Odd lengths too, which end inside a vector or a step of every path.
    for (size_t count : {size_t{kScreenPixels}, size_t{kScreenPixels} - 7,
                         size_t{kScreenPixels} - 1, size_t{kScreenPixels} - 17}) {
      std::vector<uint32_t> want(count), got(count);
      PortableKernels().Convert(pixels, colours.data(), want.data(), count);
      ActiveKernels().Convert(pixels, colours.data(), got.data(), count);
      ASSERT_EQ(got, want) << "count " << count;
    }
  }
}

TEST_P(PixelPaths, FillBoxGivesTheBytesOfThePlainLoop) {
  struct Box {
    int x1, y1, x2, y2;
  };
  const Box boxes[] = {{0, 0, 639, 479},  {0, 100, 639, 100}, {-5, 470, 700, 490},
                       {1, 0, 639, 479},  {0, 0, 638, 0},     {630, 3, 639, 9},
                       {20, 20, 10, 30},  {5, 5, 5, 5},       {-100, -100, -1, -1},
                       {0, 271, 639, 309}};
  const Clip clips[] = {{0, 0, 639, 479}, {100, 90, 109, 104}, {0, 10, 639, 469}};
  TestGame g;
  Display& d = g->display;
  PixelPlane expected;
  int colour = 1;
  for (const Clip& c : clips) {
    SetClip(g->display, c.left, c.top, c.right, c.bottom);
    for (const Box& box : boxes) {
      d.BackBuffer = Noise();
      expected = d.BackBuffer;
      for (int y = std::max(box.y1, c.top); y <= std::min(box.y2, c.bottom); ++y) {
        for (int x = std::max(box.x1, c.left); x <= std::min(box.x2, c.right); ++x) {
          expected[y * kScreenWidth + x] = static_cast<uint8_t>(colour);
        }
      }
      FillBox(g->display, box.x1, box.y1, box.x2, box.y2, colour);
      ASSERT_TRUE(d.BackBuffer == expected) << "box " << box.x1 << "," << box.y1 << " " << box.x2
                                            << "," << box.y2 << " clip " << c.left << "," << c.top;
      colour = colour * 7 % 251 + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PixelPaths,
                         testing::Values(PixelPath::Portable, PixelPath::Sse2, PixelPath::Avx2,
                                         PixelPath::Avx512),
                         [](const testing::TestParamInfo<PixelPath>& info) {
                           return PathName(info.param);
                         });

TEST(PixelPaths, TheBestPathIsSupportedAndChosenByDefault) {
  EXPECT_TRUE(PixelPathSupported(PixelPath::Portable));
  EXPECT_TRUE(PixelPathSupported(BestPixelPath()));
  EXPECT_EQ(&ActiveKernels(), &ActiveKernels());
  UsePixelPath(PixelPath::Portable);
  EXPECT_EQ(&ActiveKernels(), &PortableKernels());
  UsePixelPath(BestPixelPath());
}

}  // namespace
