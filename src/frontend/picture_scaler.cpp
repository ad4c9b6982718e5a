#include "frontend/picture_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "display/pixel_kernels.h"
#include "records/text_util.h"

namespace {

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
    const int weight = static_cast<int>(std::lround((texel - first) * kScaleWeightOne));
    taps[i].a = static_cast<uint16_t>(a);
    taps[i].b = static_cast<uint16_t>(b);
    taps[i].weight = a == b ? 0 : static_cast<uint16_t>(std::clamp(weight, 0, kScaleWeightOne));
    if (taps[i].weight == kScaleWeightOne) taps[i] = {taps[i].b, taps[i].b, 0};
    if (taps[i].weight == 0) taps[i].b = taps[i].a;
  }
  return taps;
}

std::vector<ScaleTap> Taps(const Fit& fit, int outputs, int sources) {
  return fit.prescale > 0 ? SharpTaps(outputs, sources, fit.prescale)
                          : NearestTaps(outputs, sources);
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

namespace {

constexpr size_t kBlock = 8;

// Blocks of eight columns, each read from the eight source pixels at its
// first column's; when some block's columns lie further apart (a picture
// narrower than its source), every block reads from the row's start.
WidenPlan PlanFor(const std::vector<ScaleTap>& columns) {
  WidenPlan plan;
  plan.sourceWidth = kScreenWidth;
  plan.width = columns.size();
  const size_t blocks = (plan.width + kBlock - 1) / kBlock;
  plan.base.resize(blocks);
  plan.index.resize(blocks * kBlock);
  plan.seamWeight.assign(kScreenWidth + kBlock, 0);
  for (size_t k = 0; k < blocks; ++k) {
    plan.base[k] = columns[k * kBlock].a;
    for (size_t i = 0; i < kBlock; ++i) {
      // Columns past the picture's edge repeat its last one.
      const ScaleTap& tap = columns[std::min(k * kBlock + i, plan.width - 1)];
      const int offset = tap.a - plan.base[k];
      plan.blocked = plan.blocked && offset < static_cast<int>(kBlock);
      plan.index[k * kBlock + i] = offset | (tap.weight != 0 ? WidenPlan::kSeamBit : 0);
      if (tap.weight != 0) plan.seamWeight[tap.a] = tap.weight;
      plan.blends = plan.blends || tap.weight != 0;
    }
  }
  if (!plan.blocked) {
    for (size_t k = 0; k < blocks; ++k) {
      for (size_t i = 0; i < kBlock; ++i) plan.index[k * kBlock + i] += plan.base[k];
      plan.base[k] = 0;
    }
  }
  return plan;
}

const ScaleKernels* KernelsFor(ScalerPath path) {
  const ScaleKernels* wide = path == ScalerPath::Widest ? WideScaleKernels() : nullptr;
  return wide ? wide : &PortableScaleKernels();
}

}  // namespace

PictureScaler::PictureScaler(ScalerPath path) : kernels_(KernelsFor(path)) {}

void PictureScaler::SetGeometry(PictureGeometry geometry) {
  geometry_ = std::move(geometry);
  plan_ = PlanFor(geometry_.columns);
  for (std::vector<uint32_t>& row : spare_) row.resize(plan_.width);
  home_.assign(kScreenHeight, -1);
  for (size_t y = 0; y < geometry_.rows.size(); ++y) {
    const ScaleTap& tap = geometry_.rows[y];
    if (tap.weight == 0 && home_[tap.a] < 0) home_[tap.a] = static_cast<int>(y);
  }
}

// A source row widened to the picture's width, from the two most recent
// ones or made now: into its home row when it has one, else into the
// slot's spare buffer.
const uint32_t* PictureScaler::Widened(const uint8_t* pixels, int sourceRow, uint32_t* picture,
                                       int stride, int firstRow, int endRow) {
  for (const WidenedRow& row : widened_) {
    if (row.source == sourceRow) return row.pixels;
  }
  // Rows come in ascending order, so the older of the two is the one to drop.
  const int slot = widened_[0].source < widened_[1].source ? 0 : 1;
  PortableKernels().Convert(pixels + sourceRow * kScreenWidth, colours_.data(), converted_.data(),
                            kScreenWidth);
  const int home = home_[sourceRow];
  uint32_t* target =
      home >= firstRow && home < endRow ? picture + ptrdiff_t{home} * stride : spare_[slot].data();
  kernels_->Widen(plan_, converted_.data(), seams_.data(), target);
  widened_[slot] = {sourceRow, target};
  return target;
}

void PictureScaler::Render(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out,
                           int stride, int firstRow, int endRow) {
  const int rows = static_cast<int>(geometry_.rows.size());
  endRow = endRow < 0 ? rows : std::min(endRow, rows);
  firstRow = std::max(firstRow, 0);
  for (size_t i = 0; i < colours_.size(); ++i) {
    const PaletteEntry& e = palette[i];
    colours_[i] = 0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  }
  widened_[0] = widened_[1] = WidenedRow{};
  const size_t width = plan_.width;
  for (int y = firstRow; y < endRow; ++y) {
    const ScaleTap& tap = geometry_.rows[y];
    uint32_t* row = out + ptrdiff_t{y} * stride;
    const uint32_t* a = Widened(pixels, tap.a, out, stride, firstRow, endRow);
    if (tap.weight == 0) {
      if (a != row) std::memcpy(row, a, width * sizeof(uint32_t));
    } else {
      // A seam row blends two widened rows, so each source row is widened once.
      const uint32_t* b = Widened(pixels, tap.b, out, stride, firstRow, endRow);
      kernels_->MixRows(a, b, row, width, tap.weight);
    }
  }
}
