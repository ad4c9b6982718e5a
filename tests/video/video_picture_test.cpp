/*
 * Fills pictures from random 640x480 palette frames and compares the bytes with values worked out
 * one pixel at a time. Frame supplies the indices and palette, Picture owns the output planes and
 * exposes them through view, and PictureFiller writes into that view. The planes start as 0xA5, so
 * a write past the end of a row can be noticed. Seeds are fixed, which makes a failure repeatable.
 */
#include "video/video_picture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The picture filler against the plain per-pixel definition of the video's
// picture: the colour of the source pixel under each output pixel, and each
// chroma sample the rounded mean of its four pixels.

namespace {

constexpr int kWidth = 640, kHeight = 480;

struct Yuv {
  int y, u, v;
};

// Integer RGB to limited-range YCbCr, where adding 128 before the shift rounds to nearest. White
// gives (56100 + 128) >> 8 = 219, so y is 235. The shift must round down for negative sums: full
// red gives u = (-9562 >> 8) + 128 = -38 + 128 = 90, where a division would give 91.
Yuv ReferenceYuv(const PaletteEntry& p) {
  const int r = p.red, g = p.green, b = p.blue;
  return {((66 * r + 129 * g + 25 * b + 128) >> 8) + 16,
          ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128,
          ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128};
}

struct Frame {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * kHeight);
  std::vector<PaletteEntry> palette = std::vector<PaletteEntry>(256);
};

Frame RandomFrame(unsigned seed) {
  std::mt19937 random(seed);
  Frame f;
  for (uint8_t& p : f.pixels) p = static_cast<uint8_t>(random());
  for (PaletteEntry& e : f.palette) {
    // The fourth value is random too, so a filler that copied it into the Bgr0 padding byte,
    // expected to be 0, would be caught.
    e = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
         static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
  }
  // The extremes of every channel, where the matrix's rounding shows.
  f.palette[0] = {0, 0, 0, 0};
  f.palette[1] = {255, 255, 255, 0};
  f.palette[2] = {255, 0, 0, 0};
  f.palette[3] = {0, 0, 255, 0};
  return f;
}

// Planes with room past each row, which the filler must leave alone.
struct Picture {
  int width, height, padding = 48;
  std::vector<uint8_t> planes[3];
  PictureFiller::Planes view{};
  Picture(int w, int h, bool bgr0) : width(w), height(h) {
    const int widths[3] = {bgr0 ? 4 * w : w, w / 2, w / 2};
    const int heights[3] = {h, h / 2, h / 2};
    for (int i = 0; i < (bgr0 ? 1 : 3); ++i) {
      planes[i].assign(static_cast<size_t>((widths[i] + padding) * heights[i]), 0xA5);
      // view points into this object's own vectors, so a copied Picture would still write to the
      // original's planes. For a width of 1280 the Yuv420 line sizes are 1328 and 688; Bgr0 uses
      // one plane at four bytes a pixel.
      view.data[i] = planes[i].data();
      view.linesize[i] = widths[i] + padding;
    }
  }
  int At(int plane, int x, int y) const { return planes[plane][y * view.linesize[plane] + x]; }
};

TEST(PictureFiller, GivesThePlainDefinitionsBytesAtEveryScale) {
  const Frame f = RandomFrame(5);
  for (int scale = 1; scale <= 4; ++scale) {
    PictureFiller filler(PictureFiller::Layout::Yuv420, scale);
    Picture picture(filler.width(), filler.height(), false);
    filler.Fill(f.pixels.data(), f.palette.data(), picture.view);
    // Maps an output pixel back to its source by integer division: at scale 3, x = 7 comes from
    // source column 2. Chroma pairs can straddle two source pixels there, since x = 2 and 3 come
    // from columns 0 and 1.
    auto source = [&](int x, int y) {
      return ReferenceYuv(f.palette[f.pixels[(y / scale) * kWidth + x / scale]]);
    };
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        ASSERT_EQ(picture.At(0, x, y), source(x, y).y)
            << "scale " << scale << " at " << x << "," << y;
      }
      for (int x = picture.width; x < picture.view.linesize[0]; ++x)
        ASSERT_EQ(picture.At(0, x, y), 0xA5);
    }
    for (int y = 0; y < picture.height / 2; ++y) {
      for (int x = 0; x < picture.width / 2; ++x) {
        const Yuv a = source(2 * x, 2 * y), b = source(2 * x + 1, 2 * y);
        const Yuv c = source(2 * x, 2 * y + 1), d = source(2 * x + 1, 2 * y + 1);
        // Adding 2 rounds the mean to nearest: a sum of 403 gives 405 / 4 = 101.
        ASSERT_EQ(picture.At(1, x, y), (a.u + b.u + c.u + d.u + 2) / 4)
            << "scale " << scale << " at " << x << "," << y;
        ASSERT_EQ(picture.At(2, x, y), (a.v + b.v + c.v + d.v + 2) / 4)
            << "scale " << scale << " at " << x << "," << y;
      }
    }
  }
}

TEST(PictureFiller, WritesBgr0ByteOrderScaled) {
  const Frame f = RandomFrame(8);
  for (int scale : {1, 2, 3}) {
    PictureFiller filler(PictureFiller::Layout::Bgr0, scale);
    Picture picture(filler.width(), filler.height(), true);
    filler.Fill(f.pixels.data(), f.palette.data(), picture.view);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const PaletteEntry& p = f.palette[f.pixels[(y / scale) * kWidth + x / scale]];
        const int at = 4 * x;
        ASSERT_EQ(picture.At(0, at, y), p.blue) << "scale " << scale << " at " << x << "," << y;
        ASSERT_EQ(picture.At(0, at + 1, y), p.green);
        ASSERT_EQ(picture.At(0, at + 2, y), p.red);
        ASSERT_EQ(picture.At(0, at + 3, y), 0);
      }
      ASSERT_EQ(picture.At(0, 4 * picture.width, y), 0xA5) << "past row " << y;
    }
  }
}

// A second frame into the same planes replaces every byte of the first.
TEST(PictureFiller, ANewFrameLeavesNothingOfTheLast) {
  const Frame first = RandomFrame(1), second = RandomFrame(2);
  PictureFiller filler(PictureFiller::Layout::Yuv420, 2);
  Picture once(filler.width(), filler.height(), false),
      twice(filler.width(), filler.height(), false);
  // The same filler draws all three frames, so state carried from one Fill to the next would show
  // as well as stale bytes. The comparison covers whole planes, padding included.
  filler.Fill(second.pixels.data(), second.palette.data(), once.view);
  filler.Fill(first.pixels.data(), first.palette.data(), twice.view);
  filler.Fill(second.pixels.data(), second.palette.data(), twice.view);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(once.planes[i], twice.planes[i]) << "plane " << i;
}

}  // namespace
