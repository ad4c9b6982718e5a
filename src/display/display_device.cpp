/*
 * Opens, feeds and closes the in-memory screen. Opening clears the planes and then loads the
 * palette; presenting passes pixels and colours on unconverted. Closing only lowers the Open flag,
 * so the planes keep their contents, and that flag stops later frames from reaching the presenter.
 */
#include <cstdio>
#include <cstdlib>

#include "display/display.h"
#include "ports/file_io.h"

namespace {

constexpr size_t kPaletteReadLimit = 1000;
constexpr size_t kPaletteBytes = 768;

}  // namespace

void InitDisplay(Display& d, DataFiles& files) {
  d.Open = true;
  d.BackBuffer.fill(0);
  for (PixelPlane& sheet : d.Sheets) sheet.fill(0);
  LoadPalette(d, files, "pal256.pal");
}

void LoadPalette(Display& d, DataFiles& files, const std::string& fileName) {
  std::array<uint8_t, kPaletteReadLimit> bytes{};
  const long got = ReadFileInto(files.DataFile(fileName), bytes.data(), bytes.size());
  if (got < 0) files.EndGameWithMessage("FILE NOT FOUND " + fileName);

  // The file stores each colour as red, blue, green; what is missing stays 0.
  auto byteAt = [&](size_t offset) -> uint8_t {
    // A file of 100 bytes gives colours 0 to 32 and the red of colour 33, whose blue and green
    // become 0.
    return offset < static_cast<size_t>(got) && offset < kPaletteBytes ? bytes[offset] : 0;
  };
  for (size_t i = 0; i < d.PaletteEntries.size(); ++i) {
    PaletteEntry& e = d.PaletteEntries[i];
    e.red = byteAt(3 * i);
    e.blue = byteAt(3 * i + 1);
    e.green = byteAt(3 * i + 2);
    e.flags = 0;
  }
}

void PresentFrame(Display& d) {
  if (!d.Open || !d.Screen) return;
  d.Screen->Present(d.BackBuffer.data(), d.PaletteEntries.data());
}

void ReleaseDisplay(Display& d) {
  d.Open = false;
}

void CloseDisplay(Display& d, LauncherWindow* launcher) {
  ReleaseDisplay(d);
  if (launcher) launcher->LeavePlayWindow();
}

void EndGameWithMessage(Display& d, LauncherWindow* launcher, Host* host, const std::string& text) {
  CloseDisplay(d, launcher);
  if (host) {
    host->MessageBox(text, "");
    host->EndProcess(1);
  }
  // Without a host there is no message box to show it in.
  std::fprintf(stderr, "%s\n", text.c_str());
  // Also reached if EndProcess returns, which keeps the noreturn promise.
  std::exit(1);
}
