#pragma once

#include <cstdint>
#include <vector>

#include "indexed_image.h"
#include "palette.h"

// An uncompressed 8-bit Windows bitmap, bottom-up rows, with the palette as its colour table.
std::vector<uint8_t> EncodeBmp(const IndexedImage& image, const Palette& palette);
