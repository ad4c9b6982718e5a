#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "play/host.h"

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// Sheets 1..6 hold the sprite pictures; sheet 101 is the scratch sheet of StretchBlit.
constexpr int kScratchSheet = 101;
constexpr int kSheetCount = 7;

using PixelPlane = std::array<uint8_t, kScreenPixels>;

// The software stand-in for the exclusive 640x480 8-bit screen.
struct Display {
  bool Open = false;
  PixelPlane BackBuffer{};
  std::array<PixelPlane, kSheetCount> Sheets{};  // sheets 1..6 at 0..5, sheet 101 at 6
  std::array<PaletteEntry, 256> PaletteEntries{};
  int32_t ClipLeft = 0, ClipTop = 0, ClipRight = 639, ClipBottom = 479;
  Presenter* Screen = nullptr;
};

struct Game;

void InitDisplay(Game& g);
void LoadPalette(Game& g, const std::string& fileName);
void PresentFrame(Game& g);
void ReleaseDisplay(Game& g);
void CloseDisplay(Game& g);

void LoadSheet(Game& g, int sheet, const std::string& fileName, int x, int y, int width, int height);
void Blit(Game& g, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom,
          int blitMode);
void FillBox(Game& g, int x1, int y1, int x2, int y2, int index);
void SetClip(Game& g, int left, int top, int right, int bottom);
void StretchBlit(Game& g, int sheet, int x, int y, int srcLeft, int srcTop, int srcRight,
                 int srcBottom, int zoomX, int zoomY);
