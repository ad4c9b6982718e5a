/*
 * Reads finished frames without changing them, either folding the pixels into a hash or expanding
 * them through the palette.
 */
#include "display/frame_output.h"

#include <array>

#include "display/pixel_kernels.h"

uint64_t FrameHash(const PixelPlane& pixels) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t byte : pixels) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

void ConvertToRgb32(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out,
                    size_t count) {
  // Packed once per call, so each pixel costs one lookup; red 1, green 2, blue 3 gives 0xFF010203.
  std::array<uint32_t, 256> colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    const PaletteEntry& e = palette[i];
    colours[i] = 0xFF000000u | uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  }
  ActiveKernels().Convert(pixels, colours.data(), out, count);
}
