#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"
#include "frontend/scale_kernels.h"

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

// The whole of a blend's weight. Seven bits are plenty for the seams of a
// smooth fit, and let a mix of two bytes be one 8-bit multiply-add.
constexpr int kScaleWeightOne = 128;

// One output column or row: source a blended with source b, b weighing
// `weight` / kScaleWeightOne (0 for a plain copy of a).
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

// Which form of the inner loops a scaler uses: the widest the processor
// has, or the portable one (tests compare the two).
enum class ScalerPath { Widest, Portable };

// Turns 640x480 palette indexes into the scaled 0xFFRRGGBB picture: each
// source row is converted and widened once (blending Sharp's seam columns),
// repeated by copying whole output rows, and a seam row of Sharp blends two
// widened rows. Buffers are made when the geometry changes, never per frame.
class PictureScaler {
 public:
  explicit PictureScaler(ScalerPath path = ScalerPath::Widest);
  void SetGeometry(PictureGeometry geometry);
  const PictureGeometry& Geometry() const { return geometry_; }
  // `out` has Geometry().rect's size, rows `stride` pixels apart. Only output
  // rows firstRow to endRow - 1 are written (all when endRow is -1).
  void Render(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out, int stride,
              int firstRow = 0, int endRow = -1);

 private:
  const uint32_t* Widened(const uint8_t* pixels, int sourceRow, uint32_t* picture, int stride,
                          int firstRow, int endRow);

  struct WidenedRow {
    int source = -1;
    const uint32_t* pixels = nullptr;
  };

  const ScaleKernels* kernels_;
  PictureGeometry geometry_;
  WidenPlan plan_;
  std::vector<uint32_t> colours_ = std::vector<uint32_t>(256);
  // One source row in colour, readable past its end as the kernels need.
  std::vector<uint32_t> converted_ = std::vector<uint32_t>(kScreenWidth + 16);
  std::vector<uint32_t> seams_ = std::vector<uint32_t>(kScreenWidth + 16);
  // Per source row, the first output row that is a plain copy of it (-1 for
  // none): a row is widened straight into it, even ahead of the rows before.
  std::vector<int> home_;
  // The two most recent source rows at the picture's width, and where each
  // lies: an output row, or the slot's spare buffer.
  WidenedRow widened_[2];
  std::vector<uint32_t> spare_[2];
};
