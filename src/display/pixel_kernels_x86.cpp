#include "display/pixel_kernels.h"

// The SSE2 form also serves WebAssembly, where Emscripten maps its
// intrinsics onto the 128-bit SIMD instructions; the wider forms are x86 only.
#if defined(__x86_64__) || defined(__i386__)
#define TESSARA_PIXELS_X86 1
#include <immintrin.h>
#elif defined(__EMSCRIPTEN__) && defined(__SSE2__)
#define TESSARA_PIXELS_X86 0
#include <emmintrin.h>
#endif

#ifdef TESSARA_PIXELS_X86

#include <cstring>

namespace {

// The keyed blend of one vector: from where from is not 0, else to. Applying
// it twice gives the same bytes, so a row's last vector may overlap the one
// before it instead of ending in a byte loop. That last vector reads the
// screen before the row's first store: read after, it would wait for the
// overlapping store to drain instead of being forwarded, and a row of a
// sprite would cost as much as three.
__m128i Keyed(__m128i s, __m128i d) {
  const __m128i hole = _mm_cmpeq_epi8(s, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(hole, d), _mm_andnot_si128(hole, s));
}

__m128i Load8(const uint8_t* p) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

__m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Rows shorter than a vector.
void CopyKeyedShort(const uint8_t* from, uint8_t* to, size_t count) {
  if (count >= 8) {
    const __m128i last = Keyed(Load8(from + count - 8), Load8(to + count - 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to), Keyed(Load8(from), Load8(to)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + count - 8), last);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    if (from[i] != 0) to[i] = from[i];
  }
}

void CopyKeyedSse2(const uint8_t* from, uint8_t* to, size_t count) {
  if (count < 16) return CopyKeyedShort(from, to, count);
  const size_t end = count - 16;
  const __m128i last = Keyed(Load16(from + end), Load16(to + end));
  for (size_t i = 0; i < end; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), Keyed(Load16(from + i), Load16(to + i)));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + end), last);
}

void ConvertScalar(const uint8_t* pixels, const uint32_t* colours, uint32_t* out, size_t count) {
  PortableKernels().Convert(pixels, colours, out, count);
}

// The AVX-512 conversion steps through whole vectors. A count that ends
// inside one converts its last vector again, overlapping the one before (a
// pixel converted twice gets the same colour), so only counts shorter than
// one vector take the plain loop.
constexpr size_t VectorAt(size_t i, size_t count, size_t width) {
  return i + width <= count ? i : count - width;
}

// The SSE2 and AVX2 conversions go in steps of `Step::kPixels`, the last one
// moved back in the same way, so that the loop carries nothing but its
// counter and the indexes. Those of a step are loaded a step before their
// colours: a colour's load has to wait for its index, and with both in the
// same step the waiting loads fill the scheduler before the next step's can
// issue. Needs a count of at least one step.
template <typename Step>
void ConvertInSteps(const uint8_t* pixels, const Step& step, uint32_t* out, size_t count) {
  constexpr size_t kPixels = Step::kPixels;
  const size_t last = count - kPixels;
  auto next = Step::Load(pixels);
  size_t i = 0;
  for (; i + kPixels <= last; i += kPixels) {
    const auto now = next;
    next = Step::Load(pixels + i + kPixels);
    step.Convert(now, out + i);
  }
  step.Convert(next, out + i);
  if (i < last) step.Convert(Step::Load(pixels + last), out + last);
}

// Sixteen pixels: their indexes come in two 64-bit loads and are taken
// apart by shifts, and their colours are loaded straight into vector lanes
// and leave as whole vectors. Gathers cost more than the loads they replace
// on processors of this kind, and the other ways of taking the indexes apart
// that were measured (16-bit loads, bit-field extracts, inserts from memory,
// half the colours through general registers) were no faster.
struct Sse2Step {
  static constexpr size_t kPixels = 16;
  struct Indexes {
    uint64_t word[2];
  };

  [[gnu::always_inline]] static Indexes Load(const uint8_t* pixels) {
    Indexes indexes;
    std::memcpy(indexes.word, pixels, sizeof indexes.word);
    return indexes;
  }

  [[gnu::always_inline]] __m128i Colour(uint64_t word, int byte) const {
    return _mm_cvtsi32_si128(static_cast<int>(colours[(word >> (8 * byte)) & 0xFF]));
  }

  // The colours of the word's bytes `from` to `from + 3`; inlined, or the
  // loops spend more on the calls than on the pixels.
  [[gnu::always_inline]] __m128i Lookup4(uint64_t word, int from) const {
    const __m128i ab = _mm_unpacklo_epi32(Colour(word, from), Colour(word, from + 1));
    const __m128i cd = _mm_unpacklo_epi32(Colour(word, from + 2), Colour(word, from + 3));
    return _mm_unpacklo_epi64(ab, cd);
  }

  [[gnu::always_inline]] void Convert(const Indexes& indexes, uint32_t* out) const {
    auto* to = reinterpret_cast<__m128i*>(out);
#pragma GCC unroll 2
    for (int w = 0; w < 2; ++w) {
      _mm_storeu_si128(to + 2 * w, Lookup4(indexes.word[w], 0));
      _mm_storeu_si128(to + 2 * w + 1, Lookup4(indexes.word[w], 4));
    }
  }

  const uint32_t* colours;
};

// Flattened, so that the steps are inlined into the loop.
[[gnu::flatten]] void ConvertSse2(const uint8_t* pixels, const uint32_t* colours, uint32_t* out,
                                  size_t count) {
  if (count < Sse2Step::kPixels) return ConvertScalar(pixels, colours, out, count);
  ConvertInSteps(pixels, Sse2Step{colours}, out, count);
}

#if TESSARA_PIXELS_X86
__attribute__((target("avx2"))) __m256i Keyed32(const uint8_t* from, const uint8_t* to) {
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
  return _mm256_blendv_epi8(s, d, _mm256_cmpeq_epi8(s, _mm256_setzero_si256()));
}

__attribute__((target("avx2"))) void CopyKeyedAvx2(const uint8_t* from, uint8_t* to, size_t count) {
  if (count < 32) return CopyKeyedSse2(from, to, count);
  const size_t end = count - 32;
  const __m256i last = Keyed32(from + end, to + end);
  for (size_t i = 0; i < end; i += 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), Keyed32(from + i, to + i));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + end), last);
}

__attribute__((target("avx512f,avx512bw"))) __m512i Keyed64(const uint8_t* from,
                                                            const uint8_t* to) {
  const __m512i s = _mm512_loadu_si512(from);
  return _mm512_mask_blend_epi8(_mm512_test_epi8_mask(s, s), _mm512_loadu_si512(to), s);
}

// Rows of a vector or more: whole-width blends stored on the screen's cache
// lines (a store split over two lines costs about two), with an unaligned
// first and last vector that overlap the middle. Both are read before any
// store, like the last vector of the narrower paths.
__attribute__((target("avx512f,avx512bw"))) void CopyKeyedWideAvx512(const uint8_t* from,
                                                                     uint8_t* to, size_t count) {
  const size_t end = count - 64;
  const __m512i first = Keyed64(from, to), last = Keyed64(from + end, to + end);
  for (size_t i = 64 - (reinterpret_cast<uintptr_t>(to) & 63); i < end; i += 64) {
    _mm512_store_si512(to + i, Keyed64(from + i, to + i));
  }
  _mm512_storeu_si512(to, first);
  _mm512_storeu_si512(to + end, last);
}

// Rows narrower than 64 bytes (most sprites): a masked store writes only the
// opaque bytes, and a row's tail is one more masked step, so no row needs a
// second pass or reads the screen. The vectors are half-width: a 64-byte
// masked store that straddles two cache lines costs more than two 32-byte
// ones, and sprites are rarely placed on a line. Wider rows take the blends
// above, which store whole lines.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void CopyKeyedAvx512(const uint8_t* from,
                                                                          uint8_t* to, size_t count,
                                                                          size_t rows,
                                                                          size_t stride) {
  if (count >= 64) return CopyKeyedRows<CopyKeyedWideAvx512>(from, to, count, rows, stride);
  const size_t whole = count & ~size_t{31};
  const __mmask32 tail = (1u << (count - whole)) - 1;
  for (; rows > 0; --rows, from += stride, to += stride) {
    for (size_t i = 0; i < whole; i += 32) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
      _mm256_mask_storeu_epi8(to + i, _mm256_test_epi8_mask(s, s), s);
    }
    if (tail == 0) continue;
    const __m256i s = _mm256_maskz_loadu_epi8(tail, from + whole);
    _mm256_mask_storeu_epi8(to + whole, _mm256_test_epi8_mask(s, s), s);
  }
}

// The SSE2 step with whole 256-bit stores: under these instructions its
// lookups were as fast as any wider form measured.
struct Avx2Step : Sse2Step {
  __attribute__((target("avx2"))) void Convert(const Indexes& indexes, uint32_t* out) const {
    auto* to = reinterpret_cast<__m256i*>(out);
#pragma GCC unroll 2
    for (int w = 0; w < 2; ++w) {
      const __m256i low = _mm256_castsi128_si256(Lookup4(indexes.word[w], 0));
      _mm256_storeu_si256(to + w, _mm256_inserti128_si256(low, Lookup4(indexes.word[w], 4), 1));
    }
  }
};

__attribute__((target("avx2"), flatten)) void ConvertAvx2(const uint8_t* pixels,
                                                          const uint32_t* colours, uint32_t* out,
                                                          size_t count) {
  if (count < Avx2Step::kPixels) return ConvertScalar(pixels, colours, out, count);
  ConvertInSteps(pixels, Avx2Step{{colours}}, out, count);
}

// The 256 colours stay in 16 registers; a two-table permute picks among 32
// of them by an index's low five bits. Gathers from memory are no faster
// than the plain loop on this kind of processor.
//
// The permute that overwrites its index register keeps, under a mask, the
// lanes it does not pick for, so two of them in a row (bit 5 clear, then set)
// pick among 64 colours with one copy of the indexes and no blend; two blends
// by bits 6 and 7 then pick among the four results. The masks come from the
// bytes' sign bits, which leaves the permute unit to the permutes.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void ConvertAvx512(const uint8_t* pixels,
                                                                        const uint32_t* colours,
                                                                        uint32_t* out,
                                                                        size_t count) {
  if (count < 16) return ConvertScalar(pixels, colours, out, count);
  // Unrolled, the arrays below become registers; as loops they live on the stack.
  __m512i t[16];
#pragma GCC unroll 16
  for (int k = 0; k < 16; ++k) t[k] = _mm512_loadu_si512(colours + 16 * k);
  for (size_t i = 0; i < count; i += 16) {
    const size_t at = VectorAt(i, count, 16);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
    // The zero-masking form: the plain one trips a false uninitialised warning in GCC 12.
    const __m512i idx = _mm512_maskz_cvtepu8_epi32(0xFFFF, bytes);
    const __m128i by2 = _mm_add_epi8(bytes, bytes), by4 = _mm_add_epi8(by2, by2);
    const __mmask16 bit7 = _mm_movepi8_mask(bytes), bit6 = _mm_movepi8_mask(by2);
    const __mmask16 bit5 = _mm_movepi8_mask(by4), low = _knot_mask16(bit5);
    __m512i c[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      c[k] = _mm512_mask2_permutex2var_epi32(t[4 * k], idx, low, t[4 * k + 1]);
      c[k] = _mm512_mask2_permutex2var_epi32(t[4 * k + 2], c[k], bit5, t[4 * k + 3]);
    }
    c[0] = _mm512_mask_blend_epi32(bit6, c[0], c[1]);
    c[2] = _mm512_mask_blend_epi32(bit6, c[2], c[3]);
    _mm512_storeu_si512(out + at, _mm512_mask_blend_epi32(bit7, c[0], c[2]));
  }
}

#endif

constexpr PixelKernels kSse2{CopyKeyedRows<CopyKeyedSse2>, ConvertSse2};
#if TESSARA_PIXELS_X86
constexpr PixelKernels kAvx2{CopyKeyedRows<CopyKeyedAvx2>, ConvertAvx2};
constexpr PixelKernels kAvx512{CopyKeyedAvx512, ConvertAvx512};
#endif

}  // namespace

const PixelKernels* X86Kernels(PixelPath path) {
  switch (path) {
    case PixelPath::Sse2:
      return &kSse2;
#if TESSARA_PIXELS_X86
    case PixelPath::Avx2:
      return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr;
    case PixelPath::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                     __builtin_cpu_supports("avx512vl")
                 ? &kAvx512
                 : nullptr;
#endif
    default:
      return nullptr;
  }
}

#else

const PixelKernels* X86Kernels(PixelPath) {
  return nullptr;
}

#endif
