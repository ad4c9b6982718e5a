#include <benchmark/benchmark.h>

// clang-format off
#include "frontend/qt_application.h"
// clang-format on
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frontend/play_view.h"
#include "game/game.h"

namespace {

QApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "tessara_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// One presented frame as the play window shows it full screen at 1920x1080
// in each scaling mode: the scaling into the picture's image and the
// unscaled draw of the picture's rectangle, the most a new frame repaints
// (when every source row changed).
void BM_PresentFrame1920x1080(benchmark::State& state) {
  BenchApplication();
  auto g = std::make_unique<Game>();
  for (int i = 0; i < kScreenPixels; ++i) g->display.BackBuffer[i] = static_cast<uint8_t>(i * 7);
  for (int i = 0; i < 256; ++i)
    g->display.PaletteEntries[i] = {uint8_t(i), uint8_t(255 - i), 80, 0};
  PlayView view;
  view.SetScaleMode(static_cast<ScaleMode>(state.range(0)));
  view.resize(1920, 1080);
  QImage screen(1920, 1080, QImage::Format_RGB32);
  view.Present(g->display.BackBuffer.data(), g->display.PaletteEntries.data());
  const QRect picture = view.PictureRect();
  for (auto _ : state) {
    view.Present(g->display.BackBuffer.data(), g->display.PaletteEntries.data());
    view.render(&screen, picture.topLeft(), QRegion(picture));
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_PresentFrame1920x1080)
    ->ArgName("mode")
    ->Arg(static_cast<int>(ScaleMode::Aspect))
    ->Arg(static_cast<int>(ScaleMode::Integer))
    ->Arg(static_cast<int>(ScaleMode::Sharp))
    ->Unit(benchmark::kMillisecond);

// The floor the present is judged against on a busy machine: copying the
// bytes of each mode's picture into a 1920x1080 image, row by row.
void BM_PresentMemcpyReference1920x1080(benchmark::State& state) {
  const PictureRect r =
      ComputePictureGeometry(static_cast<ScaleMode>(state.range(0)), 1920, 1080).rect;
  QImage picture(r.width, r.height, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  QImage screen(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    for (int y = 0; y < r.height; ++y) {
      std::memcpy(screen.scanLine(r.y + y) + r.x * 4, picture.constScanLine(y),
                  static_cast<size_t>(r.width) * 4);
    }
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_PresentMemcpyReference1920x1080)
    ->ArgName("mode")
    ->Arg(static_cast<int>(ScaleMode::Aspect))
    ->Arg(static_cast<int>(ScaleMode::Integer))
    ->Arg(static_cast<int>(ScaleMode::Sharp))
    ->Unit(benchmark::kMillisecond);

}  // namespace
