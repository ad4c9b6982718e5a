#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ports/presenter.h"

// A frame's 640x480 palette indexes as the encoders take them: scaled by a
// whole number, nearest neighbour, and either studio-range BT.601 YUV 4:2:0
// (each chroma sample the rounded mean of its four pixels) or BGR0. The
// source column of every output pixel is worked out once, not per frame, and
// each picture row is made once and copied to the rows that repeat it.
class PictureFiller {
 public:
  enum class Layout { Yuv420, Bgr0 };
  // The planes of one picture: Y, U, V, or the one BGR0 plane.
  struct Planes {
    uint8_t* data[3];
    int linesize[3];
  };

  PictureFiller(Layout layout, int scale);
  int width() const { return width_; }
  int height() const { return height_; }
  void Fill(const uint8_t* pixels, const PaletteEntry* palette, const Planes& out);

 private:
  void FillBgr0(const uint8_t* pixels, const PaletteEntry* palette, const Planes& out);
  void FillLuma(const uint8_t* pixels, uint8_t* plane, int linesize) const;
  void FillChroma(const uint8_t* pixels, const std::array<uint8_t, 256>& table, uint8_t* plane,
                  int linesize) const;

  Layout layout_;
  int scale_, width_, height_;
  // Source column of output columns 2x and 2x + 1, for each chroma column x.
  std::vector<uint16_t> chromaLeft_, chromaRight_;
  std::array<uint8_t, 256> y_{}, u_{}, v_{};
  std::vector<uint32_t> bgr0Row_;
};
