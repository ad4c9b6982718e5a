#include "frontend/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A frame of random indexes and a palette in which neighbours differ.
struct NoiseFrame {
  NoiseFrame() {
    uint32_t seed = 12345;
    for (uint8_t& p : pixels) p = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i * 37), uint8_t(255 - i), 0};
  }
  std::array<uint8_t, kScreenPixels> pixels{};
  std::array<PaletteEntry, 256> palette{};
};

// The scaler's picture for a view size, rows `stride` pixels apart.
std::vector<uint32_t> Scaled(const PictureGeometry& g, const NoiseFrame& frame, ScalerPath path,
                             int stride, uint32_t fill) {
  PictureScaler scaler(path);
  scaler.SetGeometry(g);
  std::vector<uint32_t> out(static_cast<size_t>(stride) * g.rect.height, fill);
  scaler.Render(frame.pixels.data(), frame.palette.data(), out.data(), stride);
  return out;
}

TEST(PictureGeometry, EachModeOnATableOfViewSizes) {
  const struct {
    int width, height;
    PictureRect aspect, integer, sharp;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}, {320, 60, 1280, 960}, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}, {0, 32, 1280, 960}, {0, 32, 1280, 960}},
      {800, 480, {80, 0, 640, 480}, {80, 0, 640, 480}, {80, 0, 640, 480}},
      {1366, 768, {171, 0, 1024, 768}, {363, 144, 640, 480}, {171, 0, 1024, 768}},
      {3840, 2160, {480, 0, 2880, 2160}, {640, 120, 2560, 1920}, {480, 0, 2880, 2160}},
      // Smaller than the picture: the whole multiple would be none, so Integer fits as Aspect.
      {320, 240, {0, 0, 320, 240}, {0, 0, 320, 240}, {0, 0, 320, 240}},
      {0, 0, {}, {}, {}},
      {700, 0, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(ComputePictureGeometry(ScaleMode::Aspect, c.width, c.height).rect, c.aspect);
    EXPECT_EQ(ComputePictureGeometry(ScaleMode::Integer, c.width, c.height).rect, c.integer);
    EXPECT_EQ(ComputePictureGeometry(ScaleMode::Sharp, c.width, c.height).rect, c.sharp);
  }
}

TEST(PictureGeometry, IntegerRepeatsEverySourcePixelEquallyOften) {
  const PictureGeometry g = ComputePictureGeometry(ScaleMode::Integer, 1920, 1080);
  ASSERT_EQ(g.columns.size(), 1280u);
  ASSERT_EQ(g.rows.size(), 960u);
  for (size_t x = 0; x < g.columns.size(); ++x) {
    EXPECT_EQ(g.columns[x].a, x / 2);
    EXPECT_EQ(g.columns[x].weight, 0);
  }
  for (size_t y = 0; y < g.rows.size(); ++y) EXPECT_EQ(g.rows[y].a, y / 2);
}

// The scaler mixes each seam's pixel once per row and lets every column
// that shows the seam take it, which holds as no two columns cross a seam.
TEST(PictureGeometry, SharpCrossesEachSeamWithOneColumnAtMost) {
  for (int width = 300; width <= 4000; width += 37) {
    for (const int height : {width * 3 / 4, width / 2, width}) {
      const PictureGeometry g = ComputePictureGeometry(ScaleMode::Sharp, width, height);
      int lastSeam = -1;
      for (const ScaleTap& tap : g.columns) {
        if (tap.weight == 0) continue;
        EXPECT_GT(tap.a, lastSeam) << width << "x" << height;
        lastSeam = tap.a;
      }
    }
  }
}

TEST(PictureGeometry, SharpBlendsOnlyAtSeamsBetweenNeighbours) {
  const PictureGeometry g = ComputePictureGeometry(ScaleMode::Sharp, 1920, 1080);
  int blended = 0;
  int previous = 0;
  for (const ScaleTap& tap : g.columns) {
    EXPECT_GE(tap.a, previous);
    previous = tap.a;
    if (tap.weight == 0) continue;
    ++blended;
    EXPECT_EQ(tap.b, tap.a + 1);
    EXPECT_LT(tap.weight, kScaleWeightOne);
  }
  // At 2.25 from a 3x enlargement, one seam in 2.25 columns is crossed.
  EXPECT_GT(blended, 0);
  EXPECT_LT(blended, 1440 / 2);
  EXPECT_EQ(g.columns.front().a, 0);
  EXPECT_EQ(g.columns.back().a, 639);
  EXPECT_EQ(g.rows.back().a, 479);
  // At a whole scale nothing blends: Sharp is then Integer.
  const PictureGeometry whole = ComputePictureGeometry(ScaleMode::Sharp, 1280, 960);
  for (size_t x = 0; x < whole.columns.size(); ++x) {
    EXPECT_EQ(whole.columns[x].weight, 0);
    EXPECT_EQ(whole.columns[x].a, x / 2);
  }
}

// The picture worked out pixel by pixel from the taps: each column tap mixes
// two source pixels of a row, each row tap mixes two such results.
std::vector<uint32_t> ReferencePicture(const PictureGeometry& g, const NoiseFrame& frame) {
  const auto channel = [&](int row, int column, int shift) {
    const PaletteEntry& e = frame.palette[frame.pixels[row * kScreenWidth + column]];
    return shift == 16 ? e.red : shift == 8 ? e.green : e.blue;
  };
  const auto mix = [](int a, int b, int weight) {
    return (a * (kScaleWeightOne - weight) + b * weight + kScaleWeightOne / 2) / kScaleWeightOne;
  };
  std::vector<uint32_t> picture;
  for (const ScaleTap& row : g.rows) {
    for (const ScaleTap& column : g.columns) {
      uint32_t colour = 0xFF000000u;
      for (const int shift : {16, 8, 0}) {
        const int top =
            mix(channel(row.a, column.a, shift), channel(row.a, column.b, shift), column.weight);
        const int bottom =
            mix(channel(row.b, column.a, shift), channel(row.b, column.b, shift), column.weight);
        colour |= static_cast<uint32_t>(mix(top, bottom, row.weight)) << shift;
      }
      picture.push_back(colour);
    }
  }
  return picture;
}

TEST(PictureScaler, GivesWhatTheTapsSayInEachModeAndSize) {
  const NoiseFrame frame;
  const struct {
    ScaleMode mode;
    int width, height;
  } cases[] = {{ScaleMode::Sharp, 700, 530},   {ScaleMode::Sharp, 1366, 768},
               {ScaleMode::Sharp, 1920, 1080}, {ScaleMode::Sharp, 500, 400},
               {ScaleMode::Aspect, 1366, 768}, {ScaleMode::Integer, 1920, 1080},
               {ScaleMode::Aspect, 1001, 750}, {ScaleMode::Aspect, 300, 230}};
  for (const auto& c : cases) {
    const PictureGeometry g = ComputePictureGeometry(c.mode, c.width, c.height);
    const std::vector<uint32_t> expected = ReferencePicture(g, frame);
    for (const ScalerPath path : {ScalerPath::Widest, ScalerPath::Portable}) {
      // Rows further apart than the picture's width, as in a window's image;
      // the gap must stay untouched.
      const int stride = g.rect.width + 3;
      const std::vector<uint32_t> out = Scaled(g, frame, path, stride, 0x12345678u);
      int wrong = 0;
      for (int y = 0; y < g.rect.height; ++y) {
        for (int x = 0; x < stride; ++x) {
          const uint32_t want = x < g.rect.width ? expected[y * g.rect.width + x] : 0x12345678u;
          wrong += out[static_cast<size_t>(y) * stride + x] != want;
        }
      }
      EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " path " << static_cast<int>(path);
    }
  }
}

// A band of rows, as a partial repaint asks for: those rows as in the whole
// picture, and nothing written outside them.
TEST(PictureScaler, RendersABandOfRowsAlone) {
  const NoiseFrame frame;
  const struct {
    ScaleMode mode;
    int width, height, first, end;
  } cases[] = {{ScaleMode::Sharp, 1920, 1080, 2, 7},   {ScaleMode::Sharp, 1920, 1080, 1000, 1080},
               {ScaleMode::Aspect, 1920, 1080, 0, 1},  {ScaleMode::Aspect, 1366, 768, 300, 555},
               {ScaleMode::Integer, 1920, 1080, 5, 6}, {ScaleMode::Sharp, 500, 400, 100, 180}};
  for (const auto& c : cases) {
    const PictureGeometry g = ComputePictureGeometry(c.mode, c.width, c.height);
    const int stride = g.rect.width;
    const std::vector<uint32_t> whole = Scaled(g, frame, ScalerPath::Widest, stride, 0);
    for (const ScalerPath path : {ScalerPath::Widest, ScalerPath::Portable}) {
      PictureScaler scaler(path);
      scaler.SetGeometry(g);
      std::vector<uint32_t> out(whole.size(), 0x12345678u);
      scaler.Render(frame.pixels.data(), frame.palette.data(), out.data(), stride, c.first, c.end);
      int wrong = 0;
      for (int y = 0; y < g.rect.height; ++y) {
        const bool inBand = y >= c.first && y < c.end;
        for (int x = 0; x < stride; ++x) {
          const size_t i = static_cast<size_t>(y) * stride + x;
          wrong += out[i] != (inBand ? whole[i] : 0x12345678u);
        }
      }
      EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " rows " << c.first << " to " << c.end
                          << " path " << static_cast<int>(path);
    }
  }
}

TEST(ScaleMode, ReadsTheThreeWordsInAnyCase) {
  EXPECT_EQ(ParseScaleMode("aspect"), ScaleMode::Aspect);
  EXPECT_EQ(ParseScaleMode("Integer"), ScaleMode::Integer);
  EXPECT_EQ(ParseScaleMode("SHARP"), ScaleMode::Sharp);
  EXPECT_EQ(ParseScaleMode("smooth"), std::nullopt);
  EXPECT_EQ(ParseScaleMode(""), std::nullopt);
}

// Sharp's meaning, worked out the long way: the frame enlarged by the
// nearest whole multiple up (each source pixel a square of copies), sampled
// bilinearly at each output pixel's centre in real numbers, with the
// position within a texel kept to 1/128 as the scaler keeps it.
struct SharpReference {
  SharpReference(const NoiseFrame& frame, int prescale, int width, int height)
      : frame(frame),
        prescale(prescale),
        stepX(640.0 * prescale / width),
        stepY(480.0 * prescale / height) {}

  // A source pixel of the enlarged frame, clamped to its edges.
  int Source(int bx, int by) const {
    bx = std::clamp(bx, 0, kScreenWidth * prescale - 1);
    by = std::clamp(by, 0, kScreenHeight * prescale - 1);
    return (by / prescale) * kScreenWidth + bx / prescale;
  }

  // The pixel's colour, and whether more than one source pixel makes it.
  std::pair<uint32_t, bool> Pixel(int x, int y) const {
    const double u = (x + 0.5) * stepX - 0.5, v = (y + 0.5) * stepY - 0.5;
    const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
    const double fu = std::round((u - u0) * kScaleWeightOne) / kScaleWeightOne;
    const double fv = std::round((v - v0) * kScaleWeightOne) / kScaleWeightOne;
    const int corners[4] = {Source(u0, v0), Source(u0 + 1, v0), Source(u0, v0 + 1),
                            Source(u0 + 1, v0 + 1)};
    const double weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
    bool blended = false;
    uint32_t colour = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
      double sum = 0;
      for (int i = 0; i < 4; ++i) {
        const PaletteEntry& e = frame.palette[frame.pixels[corners[i]]];
        sum += weights[i] * (shift == 16 ? e.red : shift == 8 ? e.green : e.blue);
        blended = blended || (weights[i] > 0 && corners[i] != corners[0]);
      }
      colour |= static_cast<uint32_t>(std::lround(sum)) << shift;
    }
    return {colour, blended};
  }

  const NoiseFrame& frame;
  int prescale;
  double stepX, stepY;
};

int ChannelDistance(uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : {24, 16, 8, 0}) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

// A pixel made from one source pixel is exact; a blended one may lie one
// off in a channel, as the scaler rounds after each of its two passes where
// the reference rounds once.
TEST(PictureScaler, SharpMatchesTheWholeMultipleEnlargedAndFittedSmoothly) {
  const NoiseFrame frame;
  const struct {
    int width, height;
  } cases[] = {{700, 530}, {1000, 700}, {1366, 768}, {1920, 1080}, {500, 400}, {1300, 975}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const PictureGeometry g = ComputePictureGeometry(ScaleMode::Sharp, c.width, c.height);
    const double scale = std::min(c.width / 640.0, c.height / 480.0);
    const SharpReference reference(frame, std::max(1, static_cast<int>(std::ceil(scale))),
                                   g.rect.width, g.rect.height);
    std::vector<std::pair<uint32_t, bool>> wanted;
    for (int y = 0; y < g.rect.height; ++y) {
      for (int x = 0; x < g.rect.width; ++x) wanted.push_back(reference.Pixel(x, y));
    }
    for (const ScalerPath path : {ScalerPath::Widest, ScalerPath::Portable}) {
      const std::vector<uint32_t> out = Scaled(g, frame, path, g.rect.width, 0);
      int worst = 0, plainOff = 0;
      for (size_t i = 0; i < out.size(); ++i) {
        const int distance = ChannelDistance(out[i], wanted[i].first);
        worst = std::max(worst, distance);
        plainOff += !wanted[i].second && distance != 0;
      }
      EXPECT_LE(worst, 1) << "path " << static_cast<int>(path);
      EXPECT_EQ(plainOff, 0) << "path " << static_cast<int>(path);
    }
  }
}

}  // namespace
