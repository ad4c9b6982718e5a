#pragma once

#include <cstddef>
#include <cstdint>

// The row loops under Blit and the RGB conversion, in as many forms as the
// processor allows. Every form gives the same bytes; the widest one the
// processor has is chosen at the first draw.
enum class PixelPath { Portable, Sse2, Avx2, Avx512 };

struct PixelKernels {
  // to[i] = from[i] wherever from[i] is not 0; the two rows never overlap.
  void (*CopyKeyed)(const uint8_t* from, uint8_t* to, size_t count);
  // out[i] = colours[pixels[i]].
  void (*Convert)(const uint8_t* pixels, const uint32_t* colours, uint32_t* out, size_t count);
};

bool PixelPathSupported(PixelPath path);
// The widest supported path.
PixelPath BestPixelPath();
// Switches every later draw to the path (tests and benches compare them);
// false, with nothing changed, when the processor does not have it.
bool UsePixelPath(PixelPath path);
const PixelKernels& ActiveKernels();

// The forms themselves, for the dispatch only.
const PixelKernels& PortableKernels();
const PixelKernels* X86Kernels(PixelPath path);  // null off x86 or for Portable
