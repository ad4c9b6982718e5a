#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How one 32-bit source row becomes a row of the scaled picture, worked out
// once per geometry. Output column x takes source column a[x], blended with
// a[x] + 1 by weight[x] / 256 where a seam is crossed. Columns come in
// blocks of eight: block k's columns all lie within the eight source pixels
// from base[k], at base[k] + index[8 * k + i].
struct WidenPlan {
  size_t width = 0;  // output columns; the vectors are padded to whole blocks
  std::vector<int32_t> base, index;
  std::vector<uint16_t> weight;
  std::vector<uint8_t> blockBlends;
  bool blends = false;
  // Every block's columns fit eight source pixels (not so when shrinking).
  bool blocked = true;
};

// The scaler's inner loops. Every form gives the same bytes.
struct ScaleKernels {
  // `row` is readable nine pixels past its source width; `width` pixels are written.
  void (*Widen)(const WidenPlan& plan, const uint32_t* row, uint32_t* out);
  // out = (a * (256 - weight) + b * weight) / 256 per channel byte, `width` pixels.
  void (*MixRows)(const uint32_t* a, const uint32_t* b, uint32_t* out, size_t width,
                  uint16_t weight);
};

const ScaleKernels& PortableScaleKernels();
// The AVX2 forms, or null when the processor does not have them.
const ScaleKernels* WideScaleKernels();
