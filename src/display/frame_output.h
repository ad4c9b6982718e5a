#pragma once

#include <cstddef>
#include <cstdint>

#include "display/display.h"

// 64-bit FNV-1a over the 640x480 back-buffer bytes: a frame's fingerprint.
uint64_t FrameHash(const PixelPlane& pixels);
inline uint64_t FrameHash(const Display& display) {
  return FrameHash(display.BackBuffer);
}

// Turns 640x480 palette indexes (or the first `count` of them) into 0xFFRRGGBB pixels.
void ConvertToRgb32(const uint8_t* pixels, const PaletteEntry* palette, uint32_t* out,
                    size_t count = kScreenPixels);
