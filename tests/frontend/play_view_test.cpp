/*
 * Feeds palette-indexed 640x480 frames to a PlayView and checks the picture it builds, where that
 * picture lies in the widget and which parts are repainted. Present takes the frame in, Picture
 * gives the converted image, and grab renders the whole widget including the black bars. The
 * striped test frame makes scaling visible, since neighbouring source columns differ in colour.
 * The repaint test needs a shown, exposed window and an event filter, while several others work on
 * a hidden view.
 */
#include "frontend/play_view.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"

namespace {

// A 640x480 frame of one-pixel columns alternating between indexes 1 and 2.
struct StripedFrame {
  StripedFrame() {
    palette[1] = {255, 0, 0, 0};
    palette[2] = {0, 0, 255, 0};
    // The width of 640 is even, so the parity of i is also that of the column: even columns are
    // red and odd ones blue in every row.
    for (int i = 0; i < kScreenPixels; ++i) pixels[i] = (i % 2 == 0) ? 1 : 2;
  }
  std::array<uint8_t, kScreenPixels> pixels{};
  std::array<PaletteEntry, 256> palette{};
};

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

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
  // At scale two, source column 0 covers x 160 and 161 and column 1 covers 162 and 163. Smoothing
  // would show here as a mixed colour at the border.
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
  // The height allows 1080 / 480 = 2.25 and the width 3, so the largest whole multiple is 2. That
  // gives 1280x960, with 320 pixels left over on each side and 60 above and below.
  EXPECT_EQ(view.PictureRect(), QRect(320, 60, 1280, 960));
  const QImage shot = view.grab().toImage();
  EXPECT_EQ(shot.pixel(960, 30), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(319, 500), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(320, 60), kRed);
  // The far corner of the first stripe: x 321 is the second pixel of column 0, and y 1019 is the
  // last picture row, 60 + 960 - 1.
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
  // Sharp mode fills the height: 640 * 2.25 = 1440 by 1080. The size is asserted first because the
  // loop reads pixels at row 500.
  ASSERT_EQ(picture.size(), QSize(1440, 1080));
  int pure = 0;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb c = picture.pixel(x, 500);
    EXPECT_EQ(qGreen(c), 0);
    // The tolerance of 1 allows for red and blue being rounded separately when they are blended.
    EXPECT_NEAR(qRed(c) + qBlue(c), 255, 1) << x;  // red and blue mixed, nothing else
    pure += c == kRed || c == kBlue;
  }
  // More than 720 of the 1440 columns must be an unmixed source colour, so blending has to stay
  // confined to the stripe borders.
  EXPECT_GT(pure, picture.width() / 2);
  // The same frame again gives the same picture: no state leaks between frames.
  const QImage first = picture.copy();
  // The copy above owns its pixels, so presenting again cannot alter the picture it is compared
  // with.
  view.Present(frame.pixels.data(), frame.palette.data());
  EXPECT_EQ(view.Picture(), first);
}

// Collects the regions the view is asked to paint.
struct PaintRecorder : QObject {
  // Regions are added up because one frame may be painted in several events. Returning false lets
  // each event go on to the view, which still paints itself.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// The region painted after presenting the frame, once the events are handled.
QRegion PaintedAfter(PlayView& view, PaintRecorder& recorder, const StripedFrame& frame) {
  // Emptied first, so that the result belongs to this one frame and not to earlier paints.
  recorder.painted = QRegion();
  view.Present(frame.pixels.data(), frame.palette.data());
  QCoreApplication::processEvents();
  return recorder.painted;
}

TEST(PlayView, ANewFrameRepaintsOnlyTheBandsOfChangedRows) {
  EnsureApplication();
  PlayView view;
  view.resize(1600, 960);  // twice the frame, with 160-pixel bars
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  PaintRecorder recorder;
  // Installed after the window is exposed, which keeps the paint caused by showing it out of the
  // first count.
  view.installEventFilter(&recorder);
  StripedFrame frame;
  // Every row is new with the first frame, yet the region starts at x 160: the bars are not
  // repainted.
  EXPECT_EQ(PaintedAfter(view, recorder, frame), QRegion(160, 0, 1280, 960));
  EXPECT_TRUE(PaintedAfter(view, recorder, frame).isEmpty());
  // One pixel in row 100 and one in row 479 turn blue. At scale two those rows cover y 200 to 201
  // and 958 to 959, and each band spans the full picture width however few pixels changed in it.
  frame.pixels[100 * kScreenWidth + 6] = 2;
  frame.pixels[479 * kScreenWidth] = 2;
  EXPECT_EQ(PaintedAfter(view, recorder, frame),
            QRegion(160, 200, 1280, 2) + QRegion(160, 958, 1280, 2));
  // A new palette changes every row.
  frame.palette[1].green = 9;
  EXPECT_EQ(PaintedAfter(view, recorder, frame), QRegion(160, 0, 1280, 960));
  // The frame kept for repaints is the last one presented, row by row.
  const QImage shown = view.grab(view.PictureRect()).toImage();
  // The grab starts at the picture's corner, so x 12 is source column 6 and y 200 is row 100, the
  // first pixel changed above.
  EXPECT_EQ(shown.pixel(12, 200), kBlue);
  EXPECT_EQ(shown.pixel(0, 959), kBlue);
  EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 9, 0));
}

TEST(PlayView, ARescaledViewShowsTheLastFrameAtOnce) {
  EnsureApplication();
  PlayView view;
  view.resize(640, 480);
  // Qt holds back the resize event of a hidden widget until it is shown, so the view must be
  // visible for the second resize to act at once.
  view.show();
  StripedFrame frame;
  view.Present(frame.pixels.data(), frame.palette.data());
  view.resize(1280, 960);
  // Nothing is presented after the resize, so this picture can come only from the frame the view
  // has kept. Column 0 now covers x 0 and 1, and blue begins at x 2.
  EXPECT_EQ(view.Picture().size(), QSize(1280, 960));
  EXPECT_EQ(view.Picture().pixel(1, 0), kRed);
  EXPECT_EQ(view.Picture().pixel(2, 0), kBlue);
}

}  // namespace
