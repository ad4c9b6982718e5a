#include "frontend/scale_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <algorithm>

namespace {

// The 16-bit lanes of a mix: the low and high bytes of each 128-bit half.
struct Lanes {
  __m256i low, high;
};

__attribute__((target("avx2"))) inline Lanes Widened(__m256i bytes) {
  const __m256i zero = _mm256_setzero_si256();
  return {_mm256_unpacklo_epi8(bytes, zero), _mm256_unpackhi_epi8(bytes, zero)};
}

// (a * 256 + (b - a) * w) / 256 in 16-bit lanes that wrap: exact, as the
// sum lies in 0..65280.
__attribute__((target("avx2"))) inline __m256i MixLanes(__m256i a, __m256i b, __m256i weight) {
  const __m256i sum =
      _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), weight));
  return _mm256_srli_epi16(sum, 8);
}

// Eight pixels mixed; `weight` holds the lanes' weights in Widened's order.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, const Lanes& weight) {
  const Lanes x = Widened(a), y = Widened(b);
  return _mm256_packus_epi16(MixLanes(x.low, y.low, weight.low),
                             MixLanes(x.high, y.high, weight.high));
}

__attribute__((target("avx2"))) inline __m256i Load(const void* from) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(from));
}

__attribute__((target("avx2"))) inline void Store(void* to, __m256i value) {
  _mm256_storeu_si256(static_cast<__m256i*>(to), value);
}

// The weights of eight pixels, one per pixel, spread over their channel
// bytes in Widened's order: pixels 0, 1, 4, 5 low, 2, 3, 6, 7 high.
__attribute__((target("avx2"))) inline Lanes Spread(const uint16_t* weight) {
  const __m256i both =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weight)));
  const __m256i low = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9,
                                       8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
  const __m256i high = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12,
                                        13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
  return {_mm256_shuffle_epi8(both, low), _mm256_shuffle_epi8(both, high)};
}

// Eight columns of block k.
__attribute__((target("avx2"))) inline __m256i WidenBlock(const WidenPlan& plan, size_t k,
                                                          const uint32_t* row) {
  const uint32_t* from = row + plan.base[k];
  const __m256i at = Load(plan.index.data() + 8 * k);
  const __m256i picked = _mm256_permutevar8x32_epi32(Load(from), at);
  if (!plan.blockBlends[k]) return picked;
  const __m256i next = _mm256_permutevar8x32_epi32(Load(from + 1), at);
  return Mix8(picked, next, Spread(plan.weight.data() + 8 * k));
}

__attribute__((target("avx2"))) void WidenAvx2(const WidenPlan& plan, const uint32_t* row,
                                               uint32_t* out) {
  if (!plan.blocked) return PortableScaleKernels().Widen(plan, row, out);
  const size_t whole = plan.width / 8;
  for (size_t k = 0; k < whole; ++k) Store(out + 8 * k, WidenBlock(plan, k, row));
  if (whole == plan.base.size()) return;
  uint32_t last[8];
  Store(last, WidenBlock(plan, whole, row));
  std::copy_n(last, plan.width - whole * 8, out + whole * 8);
}

__attribute__((target("avx2"))) void MixRowsAvx2(const uint32_t* a, const uint32_t* b,
                                                 uint32_t* out, size_t width, uint16_t weight) {
  const __m256i w = _mm256_set1_epi16(static_cast<short>(weight));
  const Lanes weights{w, w};
  size_t x = 0;
  for (; x + 8 <= width; x += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        Mix8(Load(a + x), Load(b + x), weights));
  }
  if (x == width) return;
  // The row's last few pixels go through a block of their own.
  uint32_t first[8] = {}, second[8] = {}, mixed[8];
  std::copy(a + x, a + width, first);
  std::copy(b + x, b + width, second);
  Store(mixed, Mix8(Load(first), Load(second), weights));
  std::copy_n(mixed, width - x, out + x);
}

constexpr ScaleKernels kAvx2{WidenAvx2, MixRowsAvx2};

}  // namespace

const ScaleKernels* WideScaleKernels() {
  return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr;
}

#else

const ScaleKernels* WideScaleKernels() {
  return nullptr;
}

#endif
