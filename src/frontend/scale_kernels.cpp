#include "frontend/scale_kernels.h"

#include <algorithm>
#include <cstring>

namespace {

// Sixteen channel bytes, and sixteen 16-bit lanes to weigh them in.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Lanes16 = uint16_t __attribute__((vector_size(32)));

constexpr size_t kBlock = 8;

// out = (a * (128 - take) + b * take + 64) / 128 for sixteen channel bytes,
// as (a * 128 + (b - a) * take + 64) / 128: the sum lies in 64..32704, so
// 16-bit lanes that wrap around give it exactly, with one multiplication.
inline void MixBlock(const void* a, const void* b, const uint16_t* take, void* out) {
  Bytes16 x, y;
  Lanes16 weight;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  std::memcpy(&weight, take, sizeof weight);
  const Lanes16 wideX = __builtin_convertvector(x, Lanes16);
  const Lanes16 wideY = __builtin_convertvector(y, Lanes16);
  const Bytes16 mixed =
      __builtin_convertvector(((wideX << 7) + (wideY - wideX) * weight + 64) >> 7, Bytes16);
  std::memcpy(out, &mixed, sizeof mixed);
}

// The seam pixel after each source pixel: four at a time.
void SeamsPortable(const WidenPlan& plan, const uint32_t* row, uint32_t* seams) {
  for (size_t s = 0; s < plan.sourceWidth; s += 4) {
    uint16_t take[sizeof(Lanes16) / sizeof(uint16_t)];
    for (size_t i = 0; i < std::size(take); ++i) take[i] = plan.seamWeight[s + i / 4];
    MixBlock(row + s, row + s + 1, take, seams + s);
  }
}

void WidenPortable(const WidenPlan& plan, const uint32_t* row, uint32_t* seams, uint32_t* out) {
  if (plan.blends) SeamsPortable(plan, row, seams);
  for (size_t x = 0; x < plan.width; ++x) {
    const int32_t index = plan.index[x];
    const int32_t at = plan.base[x / kBlock] + (index & WidenPlan::kPixelBits);
    out[x] = (index & WidenPlan::kSeamBit) ? seams[at] : row[at];
  }
}

void MixRowsPortable(const uint32_t* a, const uint32_t* b, uint32_t* out, size_t width,
                     uint16_t weight) {
  uint16_t take[sizeof(Lanes16) / sizeof(uint16_t)];
  std::fill_n(take, std::size(take), weight);
  size_t x = 0;
  for (; x + 4 <= width; x += 4) MixBlock(a + x, b + x, take, out + x);
  if (x == width) return;
  // The row's last few pixels go through a block of their own.
  uint32_t first[4] = {}, second[4] = {}, mixed[4];
  std::copy(a + x, a + width, first);
  std::copy(b + x, b + width, second);
  MixBlock(first, second, take, mixed);
  std::copy_n(mixed, width - x, out + x);
}

constexpr ScaleKernels kPortable{WidenPortable, MixRowsPortable};

}  // namespace

const ScaleKernels& PortableScaleKernels() {
  return kPortable;
}
