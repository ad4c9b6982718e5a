#include "frontend/scale_kernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <algorithm>

namespace {

// What two bytes a, b are multiplied by, side by side in 16-bit lanes:
// 128 - w in the low byte, w in the high one. A blend's w lies in 1..127 (0
// and 128 are plain copies), so both fit the multiply-add's signed bytes;
// the seam pixels of seams no column crosses come out wrong, and are never
// picked.
struct Pairs {
  __m256i low, high;  // the channel bytes of pixels 0, 1, 4, 5 and 2, 3, 6, 7
};

__attribute__((target("avx2"))) inline __m256i PairOf(__m256i weight) {
  return _mm256_or_si256(_mm256_slli_epi16(weight, 8),
                         _mm256_sub_epi16(_mm256_set1_epi16(128), weight));
}

// (a * (128 - w) + b * w + 64) / 128 for eight pixels: each byte of a next
// to its byte of b, one multiply-add per 16 pairs. The sum stays below 32768.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, const Pairs& take) {
  const __m256i half = _mm256_set1_epi16(64);
  const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), take.low);
  const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), take.high);
  return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(low, half), 7),
                             _mm256_srli_epi16(_mm256_add_epi16(high, half), 7));
}

__attribute__((target("avx2"))) inline __m256i Load(const void* from) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(from));
}

__attribute__((target("avx2"))) inline void Store(void* to, __m256i value) {
  _mm256_storeu_si256(static_cast<__m256i*>(to), value);
}

// The pairs of eight pixels from one weight per pixel, spread over each
// pixel's channel bytes.
__attribute__((target("avx2"))) inline Pairs Spread(const uint16_t* weight) {
  const __m256i both = PairOf(
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weight))));
  const __m256i low = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9,
                                       8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
  const __m256i high = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12,
                                        13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
  return {_mm256_shuffle_epi8(both, low), _mm256_shuffle_epi8(both, high)};
}

// The seam pixel after each source pixel: eight at a time.
__attribute__((target("avx2"))) void Seams(const WidenPlan& plan, const uint32_t* row,
                                           uint32_t* seams) {
  for (size_t s = 0; s < plan.sourceWidth; s += 8) {
    Store(seams + s, Mix8(Load(row + s), Load(row + s + 1), Spread(plan.seamWeight.data() + s)));
  }
}

// Eight columns of block k: source pixels, seam pixels where the index says.
__attribute__((target("avx2"))) inline __m256i WidenBlock(const WidenPlan& plan, size_t k,
                                                          const uint32_t* row,
                                                          const uint32_t* seams) {
  const int32_t base = plan.base[k];
  const __m256i at = Load(plan.index.data() + 8 * k);
  const __m256i picked = _mm256_permutevar8x32_epi32(Load(row + base), at);
  if (!plan.blends) return picked;
  const __m256i seam = _mm256_permutevar8x32_epi32(Load(seams + base), at);
  // The seam bit moved to each lane's sign picks the seam pixel.
  const __m256 useSeam = _mm256_castsi256_ps(_mm256_slli_epi32(at, 15));
  return _mm256_castps_si256(
      _mm256_blendv_ps(_mm256_castsi256_ps(picked), _mm256_castsi256_ps(seam), useSeam));
}

__attribute__((target("avx2"))) void WidenAvx2(const WidenPlan& plan, const uint32_t* row,
                                               uint32_t* seams, uint32_t* out) {
  if (!plan.blocked) return PortableScaleKernels().Widen(plan, row, seams, out);
  if (plan.blends) Seams(plan, row, seams);
  const size_t whole = plan.width / 8;
  for (size_t k = 0; k < whole; ++k) Store(out + 8 * k, WidenBlock(plan, k, row, seams));
  if (whole == plan.base.size()) return;
  uint32_t last[8];
  Store(last, WidenBlock(plan, whole, row, seams));
  std::copy_n(last, plan.width - whole * 8, out + whole * 8);
}

__attribute__((target("avx2"))) void MixRowsAvx2(const uint32_t* a, const uint32_t* b,
                                                 uint32_t* out, size_t width, uint16_t weight) {
  const __m256i pair = PairOf(_mm256_set1_epi16(static_cast<short>(weight)));
  const Pairs weights{pair, pair};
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
