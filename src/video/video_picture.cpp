#include "video/video_picture.h"

#include <cstring>

namespace {

constexpr int kSourceWidth = 640;
constexpr int kSourceHeight = 480;

uint8_t Luma(const PaletteEntry& p) {
  return static_cast<uint8_t>(((66 * p.red + 129 * p.green + 25 * p.blue + 128) >> 8) + 16);
}
uint8_t BlueDifference(const PaletteEntry& p) {
  return static_cast<uint8_t>(((-38 * p.red - 74 * p.green + 112 * p.blue + 128) >> 8) + 128);
}
uint8_t RedDifference(const PaletteEntry& p) {
  return static_cast<uint8_t>(((112 * p.red - 94 * p.green - 18 * p.blue + 128) >> 8) + 128);
}

// Copies row `from` of a plane to the `count` rows after it.
void RepeatRow(uint8_t* plane, int linesize, int from, int count, size_t bytes) {
  const uint8_t* row = plane + static_cast<size_t>(from) * linesize;
  for (int k = 1; k <= count; ++k)
    std::memcpy(plane + static_cast<size_t>(from + k) * linesize, row, bytes);
}

// dst[repeat * x + k] = table[src[x]] for each k below `Repeat`.
template <int Repeat, typename T>
void Stretch(const uint8_t* src, int count, const T* table, T* dst) {
  for (int x = 0; x < count; ++x) {
    const T value = table[src[x]];
    for (int k = 0; k < Repeat; ++k) dst[Repeat * x + k] = value;
  }
}

// The same for a repeat known at run time: the small ones the video's scales
// give are unrolled.
template <typename T>
void Stretch(const uint8_t* src, int count, const T* table, T* dst, int repeat) {
  switch (repeat) {
    case 1:
      return Stretch<1>(src, count, table, dst);
    case 2:
      return Stretch<2>(src, count, table, dst);
    case 3:
      return Stretch<3>(src, count, table, dst);
    case 4:
      return Stretch<4>(src, count, table, dst);
  }
  for (int x = 0; x < count; ++x) {
    for (int k = 0; k < repeat; ++k) *dst++ = table[src[x]];
  }
}

}  // namespace

PictureFiller::PictureFiller(Layout layout, int scale)
    : layout_(layout), scale_(scale), width_(kSourceWidth * scale), height_(kSourceHeight * scale) {
  for (int x = 0; x < width_ / 2; ++x) {
    chromaLeft_.push_back(static_cast<uint16_t>(2 * x / scale));
    chromaRight_.push_back(static_cast<uint16_t>((2 * x + 1) / scale));
  }
  if (layout == Layout::Bgr0) bgr0Row_.resize(static_cast<size_t>(width_));
}

void PictureFiller::Fill(const uint8_t* pixels, const PaletteEntry* palette, const Planes& out) {
  if (layout_ == Layout::Bgr0) return FillBgr0(pixels, palette, out);
  for (int i = 0; i < 256; ++i) {
    y_[i] = Luma(palette[i]);
    u_[i] = BlueDifference(palette[i]);
    v_[i] = RedDifference(palette[i]);
  }
  FillLuma(pixels, out.data[0], out.linesize[0]);
  FillChroma(pixels, u_, out.data[1], out.linesize[1]);
  FillChroma(pixels, v_, out.data[2], out.linesize[2]);
}

void PictureFiller::FillBgr0(const uint8_t* pixels, const PaletteEntry* palette,
                             const Planes& out) {
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& p = palette[i];
    colours[i] = uint32_t{p.red} << 16 | uint32_t{p.green} << 8 | p.blue;  // B, G, R, 0 in memory
  }
  const size_t bytes = static_cast<size_t>(width_) * 4;
  for (int row = 0; row < kSourceHeight; ++row) {
    Stretch(pixels + row * kSourceWidth, kSourceWidth, colours, bgr0Row_.data(), scale_);
    uint8_t* first = out.data[0] + static_cast<size_t>(row * scale_) * out.linesize[0];
    std::memcpy(first, bgr0Row_.data(), bytes);
    RepeatRow(out.data[0], out.linesize[0], row * scale_, scale_ - 1, bytes);
  }
}

void PictureFiller::FillLuma(const uint8_t* pixels, uint8_t* plane, int linesize) const {
  for (int row = 0; row < kSourceHeight; ++row) {
    uint8_t* dst = plane + static_cast<size_t>(row * scale_) * linesize;
    Stretch(pixels + row * kSourceWidth, kSourceWidth, y_.data(), dst, scale_);
    RepeatRow(plane, linesize, row * scale_, scale_ - 1, static_cast<size_t>(width_));
  }
}

// With an even scale the four pixels of a chroma sample show one source
// pixel, so the mean is that pixel's value, and chroma rows come in runs of
// scale / 2 made of the same source row: all but the first of a run are copies.
void PictureFiller::FillChroma(const uint8_t* pixels, const std::array<uint8_t, 256>& table,
                               uint8_t* plane, int linesize) const {
  const int rows = height_ / 2, columns = width_ / 2;
  for (int y = 0; y < rows; ++y) {
    const uint8_t* top = pixels + (2 * y / scale_) * kSourceWidth;
    const uint8_t* bottom = pixels + ((2 * y + 1) / scale_) * kSourceWidth;
    uint8_t* dst = plane + static_cast<size_t>(y) * linesize;
    if (scale_ % 2 == 0) {
      if (y % (scale_ / 2) != 0) {
        std::memcpy(dst, dst - linesize, static_cast<size_t>(columns));
      } else {
        Stretch(top, kSourceWidth, table.data(), dst, scale_ / 2);
      }
      continue;
    }
    for (int x = 0; x < columns; ++x) {
      const int l = chromaLeft_[x], r = chromaRight_[x];
      dst[x] = static_cast<uint8_t>(
          (table[top[l]] + table[top[r]] + table[bottom[l]] + table[bottom[r]] + 2) / 4);
    }
  }
}
