#include "frontend/play_view.h"

#include <gtest/gtest.h>

#include <array>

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

TEST(PlayView, KeepsTheAspectWithBarsOnEitherSide) {
  const struct {
    QSize view;
    QRect target;
  } cases[] = {
      {{640, 480}, {0, 0, 640, 480}},
      {{1920, 1080}, {240, 0, 1440, 1080}},
      {{1280, 1024}, {0, 32, 1280, 960}},
      {{800, 480}, {80, 0, 640, 480}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayView::TargetRect(c.view), c.target) << c.view.width();
}

TEST(PlayView, TurnsPaletteIndexesIntoColour) {
  EnsureApplication();
  PlayView view;
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  EXPECT_EQ(view.Frame().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(view.Frame().pixel(1, 0), qRgb(0, 0, 255));
  EXPECT_EQ(view.Frame().pixel(639, 479), qRgb(0, 0, 255));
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
  EXPECT_EQ(shot.pixel(160, 100), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(161, 100), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(162, 100), qRgb(0, 0, 255));
  EXPECT_EQ(shot.pixel(163, 100), qRgb(0, 0, 255));
}

}  // namespace
