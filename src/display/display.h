#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ports/presenter.h"

class DataFiles;
class Host;
class LauncherWindow;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// Sheets 1..6 hold the sprite pictures; sheet 101 is the scratch sheet of StretchBlit.
constexpr int kScratchSheet = 101;
constexpr int kSheetCount = 7;

// Colour keys and copy modes of Blit.
constexpr int kBlitKeyed = 1;   // index 0 leaves the back buffer unchanged
constexpr int kBlitOpaque = 2;  // every pixel copied

using PixelPlane = std::array<uint8_t, kScreenPixels>;

// A source rectangle on a sheet, its right column and bottom row included.
struct SheetRect {
  int Left, Top, Right, Bottom;
};

// Sees every Blit call as made, before any clipping: tests collect what a play draws.
class BlitProbe {
 public:
  virtual ~BlitProbe() = default;
  virtual void Blitted(int sheet, int srcLeft, int srcTop, int srcRight, int srcBottom) = 0;
};

// The software stand-in for the exclusive 640x480 8-bit screen. The planes live
// as long as the Game; opening the display gives them fresh (cleared) contents.
struct Display {
  bool Open = false;
  PixelPlane BackBuffer{};
  std::array<PixelPlane, kSheetCount> Sheets{};  // sheets 1..6 at 0..5, sheet 101 at 6
  std::array<PaletteEntry, 256> PaletteEntries{};
  int32_t ClipLeft = 0, ClipTop = 0, ClipRight = 639, ClipBottom = 479;
  Presenter* Screen = nullptr;
  BlitProbe* Probe = nullptr;  // not owned
  bool ReduceFlashes = false;  // the player's choice, read when a play starts
};

// Opens the screen, clears the back buffer and every sheet, loads "pal256.pal".
void InitDisplay(Display& d, DataFiles& files);
// A missing file ends the game with "FILE NOT FOUND " + name.
void LoadPalette(Display& d, DataFiles& files, const std::string& fileName);
// Hands the back buffer and the palette to the presenter; nothing while closed.
void PresentFrame(Display& d);
void ReleaseDisplay(Display& d);
// ReleaseDisplay, then the launcher window (when there is one) goes back on the desktop.
void CloseDisplay(Display& d, LauncherWindow* launcher);
// The fatal end: closes the display, shows the message, ends the process
// (through the host when there is one).
[[noreturn]] void EndGameWithMessage(Display& d, LauncherWindow* launcher, Host* host,
                                     const std::string& text);

// Sheet 1..6 or 101 as a plane of the display; null for any other number.
PixelPlane* SheetPlane(Display& display, int sheet);

// "null" as the file name loads the built-in picture of sheets 1 and 2.
void LoadSheet(Display& d, DataFiles& files, int sheet, const std::string& fileName, int x, int y,
               int width, int height);
void Blit(Display& d, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom,
          int blitMode);
// The whole rectangle from the sheet to (x, y), colour-keyed.
void BlitKeyed(Display& d, int sheet, int x, int y, const SheetRect& r);
void FillBox(Display& d, int x1, int y1, int x2, int y2, int index);
void SetClip(Display& d, int left, int top, int right, int bottom);
// A flash of the whole screen (within the clip) in palette colour `index`:
// FillBox, or with ReduceFlashes each pixel moved a quarter of the way toward
// that colour, to the nearest colour of the palette.
void FlashScreen(Display& d, int index);
void StretchBlit(Display& d, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight,
                 int srcBottom, int zoomX, int zoomY);
