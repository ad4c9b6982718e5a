#include "display/pixel_kernels.h"

#include <initializer_list>

namespace {

// Written so that the compiler can vectorise it: every byte is stored, the
// kept ones with their own value, so there is no branch and no masked store.
void CopyKeyedRow(const uint8_t* __restrict from, uint8_t* __restrict to, size_t count) {
  for (size_t i = 0; i < count; ++i) to[i] = from[i] != 0 ? from[i] : to[i];
}

void ConvertPortable(const uint8_t* __restrict pixels, const uint32_t* __restrict colours,
                     uint32_t* __restrict out, size_t count) {
  for (size_t i = 0; i < count; ++i) out[i] = colours[pixels[i]];
}

constexpr PixelKernels kPortable{CopyKeyedRows<CopyKeyedRow>, ConvertPortable};

const PixelKernels* KernelsFor(PixelPath path) {
  return path == PixelPath::Portable ? &kPortable : X86Kernels(path);
}

}  // namespace

std::atomic<const PixelKernels*> pixel_dispatch::active{nullptr};

const PixelKernels& PortableKernels() {
  return kPortable;
}

bool PixelPathSupported(PixelPath path) {
  return KernelsFor(path) != nullptr;
}

PixelPath BestPixelPath() {
  for (PixelPath path : {PixelPath::Avx512, PixelPath::Avx2, PixelPath::Sse2}) {
    if (PixelPathSupported(path)) return path;
  }
  return PixelPath::Portable;
}

bool UsePixelPath(PixelPath path) {
  const PixelKernels* kernels = KernelsFor(path);
  if (!kernels) return false;
  pixel_dispatch::active.store(kernels, std::memory_order_relaxed);
  return true;
}

const PixelKernels& pixel_dispatch::ChooseBest() {
  const PixelKernels* kernels = KernelsFor(BestPixelPath());
  active.store(kernels, std::memory_order_relaxed);
  return *kernels;
}
