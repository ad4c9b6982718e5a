#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// The row loops under Blit and the RGB conversion, in as many forms as the
// processor allows. Every form gives the same bytes; the widest one the
// processor has is chosen at the first draw.
enum class PixelPath { Portable, Sse2, Avx2, Avx512 };

struct PixelKernels {
  // to[i] = from[i] wherever from[i] is not 0, for `rows` rows of `count`
  // bytes, each row `stride` bytes after the one before; the two rectangles
  // never overlap. Whole rectangles, so that a small sprite costs one call.
  void (*CopyKeyed)(const uint8_t* from, uint8_t* to, size_t count, size_t rows, size_t stride);
  // out[i] = colours[pixels[i]].
  void (*Convert)(const uint8_t* pixels, const uint32_t* colours, uint32_t* out, size_t count);
};

// A rectangle's keyed copy made of a loop that copies one row.
template <void (*CopyRow)(const uint8_t*, uint8_t*, size_t)>
void CopyKeyedRows(const uint8_t* from, uint8_t* to, size_t count, size_t rows, size_t stride) {
  for (; rows > 0; --rows, from += stride, to += stride) CopyRow(from, to, count);
}

bool PixelPathSupported(PixelPath path);
// The widest supported path.
PixelPath BestPixelPath();
// Switches every later draw to the path (tests and benches compare them);
// false, with nothing changed, when the processor does not have it.
bool UsePixelPath(PixelPath path);

namespace pixel_dispatch {
// The chosen path, null until the first draw; read inline, since a sprite's
// blit is short enough for a call to show.
extern std::atomic<const PixelKernels*> active;
const PixelKernels& ChooseBest();
}  // namespace pixel_dispatch

inline const PixelKernels& ActiveKernels() {
  const PixelKernels* kernels = pixel_dispatch::active.load(std::memory_order_relaxed);
  return kernels ? *kernels : pixel_dispatch::ChooseBest();
}

// The forms themselves, for the dispatch only.
const PixelKernels& PortableKernels();
const PixelKernels* X86Kernels(PixelPath path);  // null off x86 or for Portable
