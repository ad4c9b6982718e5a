#include "frontend/picture_scaler.h"

#include <algorithm>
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

uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = kWeightOne - weight;
  const uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8 & 0xFF00FFu;
  const uint32_t green = ((a & 0xFF00u) * keep + (b & 0xFF00u) * weight) >> 8 & 0xFF00u;
  return 0xFF000000u | redBlue | green;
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
  columnSource_.clear();
  blendedColumns_.clear();
  for (const ScaleTap& tap : geometry_.columns) {
    if (tap.weight != 0) blendedColumns_.push_back({static_cast<int>(columnSource_.size()), tap});
    columnSource_.push_back(tap.a);
  }
}

void PictureScaler::Widen(const uint32_t* row, uint32_t* out) const {
  const uint16_t* source = columnSource_.data();
  const size_t width = columnSource_.size();
  for (size_t x = 0; x < width; ++x) out[x] = row[source[x]];
  for (const BlendedColumn& column : blendedColumns_) {
    out[column.x] = Blend(row[column.tap.a], row[column.tap.b], column.tap.weight);
  }
}

const uint32_t* PictureScaler::Converted(const uint8_t* pixels, int sourceRow) {
  for (int i = 0; i < 2; ++i) {
    if (convertedRow_[i] == sourceRow) return converted_[i].data();
  }
  // Rows come in ascending order, so the older of the two is the one to drop.
  const int slot = convertedRow_[0] < convertedRow_[1] ? 0 : 1;
  const uint8_t* source = pixels + sourceRow * kScreenWidth;
  for (int x = 0; x < kScreenWidth; ++x) converted_[slot][x] = colours_[source[x]];
  convertedRow_[slot] = sourceRow;
  return converted_[slot].data();
}

void PictureScaler::Render(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out,
                           int stride) {
  for (size_t i = 0; i < colours_.size(); ++i) {
    const PaletteEntry& e = palette[i];
    colours_[i] = 0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  }
  convertedRow_[0] = convertedRow_[1] = -1;
  const size_t rowBytes = static_cast<size_t>(geometry_.rect.width) * sizeof(uint32_t);
  const uint32_t* lastPlain = nullptr;
  int lastPlainSource = -1;
  for (const ScaleTap& tap : geometry_.rows) {
    if (tap.weight == 0 && tap.a == lastPlainSource) {
      std::memcpy(out, lastPlain, rowBytes);
    } else if (tap.weight == 0) {
      Widen(Converted(pixels, tap.a), out);
      lastPlain = out;
      lastPlainSource = tap.a;
    } else {
      // A seam row is blended at the source width, then widened like any other.
      const uint32_t* a = Converted(pixels, tap.a);
      const uint32_t* b = Converted(pixels, tap.b);
      for (int x = 0; x < kScreenWidth; ++x) mixed_[x] = Blend(a[x], b[x], tap.weight);
      Widen(mixed_.data(), out);
    }
    out += stride;
  }
}
