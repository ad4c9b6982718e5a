// Presenting one frame in the Qt play window: the palette lookup into the
// window's 32-bit image and the nearest-neighbour scaled draw, at full HD.
// Run with QT_QPA_PLATFORM=offscreen when there is no display.
#include <benchmark/benchmark.h>

#include <QWindow>
#include <array>

#include "display/display.h"
#include "frontend/play_view.h"
#include "frontend/qt_application.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "tessara_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void BM_PresentFullHd(benchmark::State& state) {
  App();
  PlayView view;
  view.resize(1920, 1080);
  view.show();
  // Painting needs an exposed window.
  while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
  std::array<uint8_t, kScreenPixels> pixels{};
  std::array<PaletteEntry, 256> palette{};
  for (int i = 0; i < kScreenPixels; ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 640);
  for (int i = 0; i < 256; ++i) {
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                  static_cast<uint8_t>(i * 3), 0};
  }
  for (auto _ : state) {
    view.Present(pixels.data(), palette.data());
    view.repaint();
  }
}
BENCHMARK(BM_PresentFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
