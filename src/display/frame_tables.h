#pragma once

#include <array>
#include <cstdint>

struct Display;

// One sprite frame: where it is drawn and its source rectangle (inclusive) on its sheet.
struct FrameRow {
  int16_t DestX = 0;  // absolute screen x (fly-in) or offset from the object's x (craft)
  int16_t DestY = 0;
  int16_t SrcLeft = 0;
  int16_t SrcTop = 0;
  int16_t SrcRight = 0;
  int16_t SrcBottom = 0;
};

// A fly-in frame also names the sheet it lies on.
struct FlyInFrame {
  int16_t Sheet = 0;
  FrameRow Frame;
};

constexpr int kFlyInFrameCount = 30;
constexpr int kCraftFrameCount = 27;

// The craft's animations, rows numbered from 1 (row 0 unused).
struct FrameTables {
  std::array<FlyInFrame, kFlyInFrameCount + 1> FlyInFrames{};
  // Tilt rows 1..7, muzzle flash 21..24, player shot 26..27; the rest stay zero.
  std::array<FrameRow, kCraftFrameCount + 1> CraftFrames{};
};

// Fills both tables; the values are the same every time.
void BuildFrameTables(FrameTables& t);

// Draws the frame's source rectangle from the sheet at (x, y), colour-keyed.
void DrawFrame(Display& d, int sheet, const FrameRow& row, int x, int y);
