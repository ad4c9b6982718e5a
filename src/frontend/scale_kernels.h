#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How one 32-bit source row becomes a row of the scaled picture, worked out
// once per geometry. A column either copies a source pixel or shows the seam
// pixel between source pixels s and s + 1: their mix, s + 1 weighing
// seamWeight[s] / 128 (each seam is crossed by one column at most, as the
// smooth fit never enlarges the whole-multiple picture). Columns come in
// blocks of eight: column i of block k takes pixel base[k] + (index[8k + i]
// & kPixelBits) of the source row, or of its row of seam pixels where the
// index has kSeamBit.
struct WidenPlan {
  static constexpr int32_t kPixelBits = 0xFFFF;
  static constexpr int32_t kSeamBit = 0x10000;
  size_t sourceWidth = 0;
  size_t width = 0;  // output columns; the blocks may reach past them
  std::vector<int32_t> base, index;
  std::vector<uint16_t> seamWeight;  // one per source pixel, padded to whole blocks
  bool blends = false;
  // Every block's columns lie within eight source pixels (not so when
  // shrinking: then every base is 0).
  bool blocked = true;
};

// The scaler's inner loops. Every form gives the same bytes.
struct ScaleKernels {
  // Writes `width` pixels. `row` and `seams` (room for the seam pixels) hold
  // the source width and sixteen pixels more, the padding of `row` zero.
  void (*Widen)(const WidenPlan& plan, const uint32_t* row, uint32_t* seams, uint32_t* out);
  // out = (a * (128 - weight) + b * weight + 64) / 128 per channel byte,
  // `width` pixels; the weight lies in 1..127.
  void (*MixRows)(const uint32_t* a, const uint32_t* b, uint32_t* out, size_t width,
                  uint16_t weight);
};

const ScaleKernels& PortableScaleKernels();
// The AVX2 forms, or null when the processor does not have them.
const ScaleKernels* WideScaleKernels();
