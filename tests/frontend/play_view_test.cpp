#include "frontend/play_view.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/qt_application.h"

namespace {

// A 640x480 frame of one-pixel columns alternating between indexes 1 and 2.
struct StripedFrame {
  StripedFrame() {
    palette[1] = {255, 0, 0, 0};
    palette[2] = {0, 0, 255, 0};
    for (int i = 0; i < kScreenPixels; ++i) pixels[i] = (i % 2 == 0) ? 1 : 2;
  }
  std::array<uint8_t, kScreenPixels> pixels{};
  std::array<PaletteEntry, 256> palette{};
};

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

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
std::vector<uint32_t> ReferencePicture(const PictureGeometry& g, const uint8_t* pixels,
                                       const std::array<PaletteEntry, 256>& palette) {
  const auto channel = [&](int row, int column, int shift) {
    const PaletteEntry& e = palette[pixels[row * kScreenWidth + column]];
    return shift == 16 ? e.red : shift == 8 ? e.green : e.blue;
  };
  const auto mix = [](int a, int b, int weight) {
    return (a * (kScaleWeightOne - weight) + b * weight) / kScaleWeightOne;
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
  std::array<uint8_t, kScreenPixels> pixels{};
  std::array<PaletteEntry, 256> palette{};
  uint32_t seed = 12345;
  for (uint8_t& p : pixels) p = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i * 37), uint8_t(255 - i), 0};
  const struct {
    ScaleMode mode;
    int width, height;
  } cases[] = {{ScaleMode::Sharp, 700, 530},   {ScaleMode::Sharp, 1366, 768},
               {ScaleMode::Sharp, 1920, 1080}, {ScaleMode::Sharp, 500, 400},
               {ScaleMode::Aspect, 1366, 768}, {ScaleMode::Integer, 1920, 1080},
               {ScaleMode::Aspect, 1001, 750}, {ScaleMode::Aspect, 300, 230}};
  for (const auto& c : cases) {
    const PictureGeometry g = ComputePictureGeometry(c.mode, c.width, c.height);
    const std::vector<uint32_t> expected = ReferencePicture(g, pixels.data(), palette);
    for (const ScalerPath path : {ScalerPath::Widest, ScalerPath::Portable}) {
      PictureScaler scaler(path);
      scaler.SetGeometry(g);
      // Rows further apart than the picture's width, as in a window's image;
      // the gap must stay untouched.
      const int stride = g.rect.width + 3;
      std::vector<uint32_t> out(static_cast<size_t>(stride) * g.rect.height, 0x12345678u);
      scaler.Render(pixels.data(), palette.data(), out.data(), stride);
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

TEST(ScaleMode, ReadsTheThreeWordsInAnyCase) {
  EXPECT_EQ(ParseScaleMode("aspect"), ScaleMode::Aspect);
  EXPECT_EQ(ParseScaleMode("Integer"), ScaleMode::Integer);
  EXPECT_EQ(ParseScaleMode("SHARP"), ScaleMode::Sharp);
  EXPECT_EQ(ParseScaleMode("smooth"), std::nullopt);
  EXPECT_EQ(ParseScaleMode(""), std::nullopt);
}

TEST(PlayView, TurnsPaletteIndexesIntoColourAndKeepsTheShownFrame) {
  EnsureApplication();
  PlayView view;
  view.resize(640, 480);
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  EXPECT_EQ(view.Picture().pixel(0, 0), kRed);
  EXPECT_EQ(view.Picture().pixel(1, 0), kBlue);
  EXPECT_EQ(view.Picture().pixel(639, 479), kBlue);
  EXPECT_EQ(view.ShownPixels()[1], 2);
  EXPECT_EQ(view.ShownPalette()[2].blue, 255);
}

TEST(PlayView, ScalesByWholePixelsWithoutSmoothingAndFillsTheBarsBlack) {
  EnsureApplication();
  PlayView view;
  view.resize(1600, 960);  // twice the frame, with 160-pixel bars
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  const QImage shot = view.grab().toImage();
  EXPECT_EQ(shot.pixel(10, 100), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(1590, 100), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(160, 100), kRed);
  EXPECT_EQ(shot.pixel(161, 100), kRed);
  EXPECT_EQ(shot.pixel(162, 100), kBlue);
  EXPECT_EQ(shot.pixel(163, 100), kBlue);
}

TEST(PlayView, IntegerModeCentresTheWholeMultipleOnBlack) {
  EnsureApplication();
  PlayView view;
  view.SetScaleMode(ScaleMode::Integer);
  view.resize(1920, 1080);
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  EXPECT_EQ(view.PictureRect(), QRect(320, 60, 1280, 960));
  const QImage shot = view.grab().toImage();
  EXPECT_EQ(shot.pixel(960, 30), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(319, 500), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(320, 60), kRed);
  EXPECT_EQ(shot.pixel(321, 1019), kRed);
  EXPECT_EQ(shot.pixel(322, 500), kBlue);
}

TEST(PlayView, SharpModeGivesSourceColoursOrABlendOfTwoNeighbours) {
  EnsureApplication();
  PlayView view;
  view.SetScaleMode(ScaleMode::Sharp);
  view.resize(1920, 1080);
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  const QImage& picture = view.Picture();
  ASSERT_EQ(picture.size(), QSize(1440, 1080));
  int pure = 0;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb c = picture.pixel(x, 500);
    EXPECT_EQ(qGreen(c), 0);
    EXPECT_NEAR(qRed(c) + qBlue(c), 255, 1) << x;  // red and blue mixed, nothing else
    pure += c == kRed || c == kBlue;
  }
  EXPECT_GT(pure, picture.width() / 2);
  // The same frame again gives the same picture: no state leaks between frames.
  const QImage first = picture.copy();
  view.Present(frame.pixels.data(), frame.palette.data());
  EXPECT_EQ(view.Picture(), first);
}

TEST(PlayView, ARescaledViewShowsTheLastFrameAtOnce) {
  EnsureApplication();
  PlayView view;
  view.resize(640, 480);
  view.show();
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  view.resize(1280, 960);
  EXPECT_EQ(view.Picture().size(), QSize(1280, 960));
  EXPECT_EQ(view.Picture().pixel(1, 0), kRed);
  EXPECT_EQ(view.Picture().pixel(2, 0), kBlue);
}

}  // namespace
