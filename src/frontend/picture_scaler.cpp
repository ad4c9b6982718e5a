#include "frontend/picture_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "records/text_util.h"

namespace {

constexpr int kWeightOne = 256;

struct Fit {
  PictureRect rect;
  int prescale = 0;  // whole multiple blended down from (Sharp); 0 for nearest pixels
};

PictureRect Centred(int viewWidth, int viewHeight, int width, int height) {
  return {(viewWidth - width) / 2, (viewHeight - height) / 2, width, height};
}

Fit FitPicture(ScaleMode mode, int viewWidth, int viewHeight) {
  const double scale = std::min(static_cast<double>(viewWidth) / kScreenWidth,
                                static_cast<double>(viewHeight) / kScreenHeight);
  const int whole = static_cast<int>(scale);
  if (mode == ScaleMode::Integer && whole >= 1) {
    return {Centred(viewWidth, viewHeight, kScreenWidth * whole, kScreenHeight * whole), 0};
  }
  const int width = static_cast<int>(kScreenWidth * scale);
  const int height = static_cast<int>(kScreenHeight * scale);
  const int prescale =
      mode == ScaleMode::Sharp ? std::max(1, static_cast<int>(std::ceil(scale))) : 0;
  return {Centred(viewWidth, viewHeight, width, height), prescale};
}

// Nearest source pixel to each output pixel's centre.
std::vector<ScaleTap> NearestTaps(int outputs, int sources) {
  std::vector<ScaleTap> taps(static_cast<size_t>(outputs));
  for (int i = 0; i < outputs; ++i) {
    taps[i].a = taps[i].b = static_cast<uint16_t>((2 * int64_t{i} + 1) * sources / (2 * outputs));
  }
  return taps;
}

// Linear sampling of the picture enlarged `prescale` times by whole pixels:
// only output pixels whose footprint straddles two source pixels blend.
std::vector<ScaleTap> SharpTaps(int outputs, int sources, int prescale) {
  std::vector<ScaleTap> taps(static_cast<size_t>(outputs));
  for (int i = 0; i < outputs; ++i) {
    const double texel = (i + 0.5) * sources * prescale / outputs - 0.5;
    const double first = std::floor(texel);
    const int a = std::clamp(static_cast<int>(std::floor(first / prescale)), 0, sources - 1);
    const int b = std::clamp(static_cast<int>(std::floor((first + 1) / prescale)), 0, sources - 1);
    const int weight = static_cast<int>(std::lround((texel - first) * kWeightOne));
    taps[i].a = static_cast<uint16_t>(a);
    taps[i].b = static_cast<uint16_t>(b);
    taps[i].weight = a == b ? 0 : static_cast<uint16_t>(std::clamp(weight, 0, kWeightOne));
    if (taps[i].weight == kWeightOne) taps[i] = {taps[i].b, taps[i].b, 0};
    if (taps[i].weight == 0) taps[i].b = taps[i].a;
  }
  return taps;
}

std::vector<ScaleTap> Taps(const Fit& fit, int outputs, int sources) {
  return fit.prescale > 0 ? SharpTaps(outputs, sources, fit.prescale)
                          : NearestTaps(outputs, sources);
}

// Sixteen channel bytes, and sixteen 16-bit lanes to weigh them in.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Lanes16 = uint16_t __attribute__((vector_size(32)));

size_t RoundedToLanes(size_t bytes) {
  return (bytes + 15) / 16 * 16;
}

// out = (a * (256 - take) + b * take) / 256 for sixteen channel bytes, as
// (a * 256 + (b - a) * take) / 256: the sum lies in 0..65280, so 16-bit
// lanes that wrap around give it exactly, with one multiplication.
inline void MixBlock(const uint8_t* a, const uint8_t* b, const uint16_t* take, uint8_t* out) {
  Bytes16 x, y;
  Lanes16 weight;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  std::memcpy(&weight, take, sizeof weight);
  const Lanes16 wideX = __builtin_convertvector(x, Lanes16);
  const Lanes16 wideY = __builtin_convertvector(y, Lanes16);
  const Bytes16 mixed =
      __builtin_convertvector(((wideX << 8) + (wideY - wideX) * weight) >> 8, Bytes16);
  std::memcpy(out, &mixed, sizeof mixed);
}

// MixBlock over a row of bytes. The weights of bytes i to i + 15 are at
// take + i * takeStep: a step of 0 weighs all bytes alike. `out` may be `a`.
void MixBytes(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t bytes, const uint16_t* take,
              size_t takeStep) {
  constexpr size_t kBlock = sizeof(Bytes16);
  size_t i = 0;
  for (; i + kBlock <= bytes; i += kBlock) MixBlock(a + i, b + i, take + i * takeStep, out + i);
  if (i == bytes) return;
  // The row's last few bytes go through a block of their own.
  uint8_t x[kBlock] = {}, y[kBlock] = {}, mixed[kBlock];
  std::memcpy(x, a + i, bytes - i);
  std::memcpy(y, b + i, bytes - i);
  MixBlock(x, y, take + i * takeStep, mixed);
  std::memcpy(out + i, mixed, bytes - i);
}

}  // namespace

std::optional<ScaleMode> ParseScaleMode(const std::string& text) {
  const std::string word = LowerAscii(text);
  if (word == "aspect") return ScaleMode::Aspect;
  if (word == "integer") return ScaleMode::Integer;
  if (word == "sharp") return ScaleMode::Sharp;
  return std::nullopt;
}

PictureGeometry ComputePictureGeometry(ScaleMode mode, int viewWidth, int viewHeight) {
  PictureGeometry geometry;
  if (viewWidth <= 0 || viewHeight <= 0) return geometry;
  const Fit fit = FitPicture(mode, viewWidth, viewHeight);
  geometry.rect = fit.rect;
  geometry.columns = Taps(fit, fit.rect.width, kScreenWidth);
  geometry.rows = Taps(fit, fit.rect.height, kScreenHeight);
  return geometry;
}

void PictureScaler::SetGeometry(PictureGeometry geometry) {
  geometry_ = std::move(geometry);
  const size_t width = geometry_.columns.size();
  columnA_.resize(width);
  columnB_.resize(width);
  columnTake_.assign(RoundedToLanes(width * sizeof(uint32_t)), 0);
  blendsColumns_ = false;
  for (size_t x = 0; x < width; ++x) {
    const ScaleTap& tap = geometry_.columns[x];
    columnA_[x] = tap.a;
    columnB_[x] = tap.b;
    std::fill_n(columnTake_.begin() + static_cast<std::ptrdiff_t>(x * sizeof(uint32_t)),
                sizeof(uint32_t), tap.weight);
    blendsColumns_ = blendsColumns_ || tap.weight != 0;
  }
  gathered_.resize(width);
  for (std::vector<uint32_t>& spare : spare_) spare.resize(width);
}

// Each output column's nearest source pixel; where columns blend, the other
// source pixel too, mixed in by the column's weight.
void PictureScaler::Widen(const uint32_t* row, uint32_t* out) {
  const size_t width = columnA_.size();
  if (!blendsColumns_) {
    for (size_t x = 0; x < width; ++x) out[x] = row[columnA_[x]];
    return;
  }
  for (size_t x = 0; x < width; ++x) {
    out[x] = row[columnA_[x]];
    gathered_[x] = row[columnB_[x]];
  }
  MixBytes(reinterpret_cast<const uint8_t*>(out),
           reinterpret_cast<const uint8_t*>(gathered_.data()), reinterpret_cast<uint8_t*>(out),
           width * sizeof(uint32_t), columnTake_.data(), 1);
}

// A source row widened to the picture's width, from the two most recent
// ones or made now: into `into` when given (an output row), else into the
// slot's own buffer.
const uint32_t* PictureScaler::Widened(const uint8_t* pixels, int sourceRow, uint32_t* into) {
  for (const WidenedRow& row : widened_) {
    if (row.source == sourceRow) return row.pixels;
  }
  // Rows come in ascending order, so the older of the two is the one to drop.
  const int slot = widened_[0].source < widened_[1].source ? 0 : 1;
  const uint8_t* source = pixels + sourceRow * kScreenWidth;
  for (int x = 0; x < kScreenWidth; ++x) converted_[x] = colours_[source[x]];
  uint32_t* target = into ? into : spare_[slot].data();
  Widen(converted_.data(), target);
  widened_[slot] = {sourceRow, target};
  return target;
}

void PictureScaler::Render(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out,
                           int stride) {
  for (size_t i = 0; i < colours_.size(); ++i) {
    const PaletteEntry& e = palette[i];
    colours_[i] = 0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  }
  widened_[0] = widened_[1] = WidenedRow{};
  const size_t rowBytes = columnA_.size() * sizeof(uint32_t);
  for (const ScaleTap& tap : geometry_.rows) {
    if (tap.weight == 0) {
      const uint32_t* row = Widened(pixels, tap.a, out);
      if (row != out) std::memcpy(out, row, rowBytes);
    } else {
      // A seam row blends two widened rows, so each source row is widened once.
      const uint32_t* a = Widened(pixels, tap.a, nullptr);
      const uint32_t* b = Widened(pixels, tap.b, nullptr);
      std::array<uint16_t, sizeof(Lanes16) / sizeof(uint16_t)> take;
      take.fill(tap.weight);
      MixBytes(reinterpret_cast<const uint8_t*>(a), reinterpret_cast<const uint8_t*>(b),
               reinterpret_cast<uint8_t*>(out), rowBytes, take.data(), 0);
    }
    out += stride;
  }
}
