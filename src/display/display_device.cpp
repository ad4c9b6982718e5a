#include <cstdio>
#include <cstdlib>

#include "display/display.h"
#include "game/game.h"
#include "ports/file_io.h"
#include "records/data_file.h"

namespace {

constexpr size_t kPaletteReadLimit = 1000;
constexpr size_t kPaletteBytes = 768;

}  // namespace

void InitDisplay(Game& g) {
  Display& d = g.display;
  d.Open = true;
  d.BackBuffer.fill(0);
  for (PixelPlane& sheet : d.Sheets) sheet.fill(0);
  LoadPalette(g, "pal256.pal");
}

void LoadPalette(Game& g, const std::string& fileName) {
  std::array<uint8_t, kPaletteReadLimit> bytes{};
  const long got = ReadFileInto(DataFile(g, fileName), bytes.data(), bytes.size());
  if (got < 0) EndGameWithMessage(g, "FILE NOT FOUND " + fileName);

  // The file stores each colour as red, blue, green; what is missing stays 0.
  auto byteAt = [&](size_t offset) -> uint8_t {
    return offset < static_cast<size_t>(got) && offset < kPaletteBytes ? bytes[offset] : 0;
  };
  for (size_t i = 0; i < g.display.PaletteEntries.size(); ++i) {
    PaletteEntry& e = g.display.PaletteEntries[i];
    e.red = byteAt(3 * i);
    e.blue = byteAt(3 * i + 1);
    e.green = byteAt(3 * i + 2);
    e.flags = 0;
  }
}

void PresentFrame(Game& g) {
  Display& d = g.display;
  if (!d.Open || !d.Screen) return;
  d.Screen->Present(d.BackBuffer.data(), d.PaletteEntries.data());
}

void ReleaseDisplay(Game& g) {
  g.display.Open = false;
}

void CloseDisplay(Game& g) {
  ReleaseDisplay(g);
  if (g.launcher) g.launcher->LeavePlayWindow();
}

void EndGameWithMessage(Game& g, const std::string& text) {
  CloseDisplay(g);
  if (g.host) {
    g.host->MessageBox(text, "");
    g.host->EndProcess(1);
  }
  // Without a host there is no message box to show it in.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(1);
}
