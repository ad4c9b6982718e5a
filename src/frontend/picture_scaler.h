#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"

// How the 640x480 picture fills a window or screen ("Scale=" in tessara.ini):
// Aspect: as large as fits, aspect kept, nearest source pixel (columns and
//   rows come out unevenly wide at fractional scales);
// Integer: the largest whole multiple that fits, centred on black; a view
//   smaller than the picture falls back to Aspect;
// Sharp: the nearest whole multiple up, then a smooth fit to the Aspect
//   size, so only the seams between source pixels are blended.
enum class ScaleMode { Aspect, Integer, Sharp };

// "aspect", "integer" or "sharp", any case; nothing for other words.
std::optional<ScaleMode> ParseScaleMode(const std::string& text);

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

// One output column or row: source a blended with source b, b weighing
// `weight`/256 (0 for a plain copy of a).
struct ScaleTap {
  uint16_t a = 0, b = 0;
  uint16_t weight = 0;
};

struct PictureGeometry {
  PictureRect rect;
  std::vector<ScaleTap> columns, rows;
};

// Where the picture lands in a view of the given size, and which source
// pixels make each of its columns and rows. An empty view gives an empty rect.
PictureGeometry ComputePictureGeometry(ScaleMode mode, int viewWidth, int viewHeight);

// Turns 640x480 palette indexes into the scaled 0xFFRRGGBB picture: each
// source row is converted once, widened once, and repeated by copying whole
// output rows; a seam row of Sharp is blended at the source width first. Buffers are made when the
// geometry changes, never per frame.
class PictureScaler {
 public:
  void SetGeometry(PictureGeometry geometry);
  const PictureGeometry& Geometry() const { return geometry_; }
  // `out` has Geometry().rect's size, rows `stride` pixels apart.
  void Render(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out, int stride);

 private:
  void Widen(const uint32_t* row, uint32_t* out) const;
  const uint32_t* Converted(const uint8_t* pixels, int sourceRow);

  // Each output column's nearest source column, and the few columns that blend.
  struct BlendedColumn {
    int x;
    ScaleTap tap;
  };
  PictureGeometry geometry_;
  std::vector<uint16_t> columnSource_;
  std::vector<BlendedColumn> blendedColumns_;
  std::vector<uint32_t> colours_ = std::vector<uint32_t>(256);
  // Two source rows in 32-bit colour, keyed by row, and a blend of two.
  std::vector<uint32_t> converted_[2] = {std::vector<uint32_t>(kScreenWidth),
                                         std::vector<uint32_t>(kScreenWidth)};
  int convertedRow_[2] = {-1, -1};
  std::vector<uint32_t> mixed_ = std::vector<uint32_t>(kScreenWidth);
};
