#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/display.h"

// A 640x480 frame as an 8-bit palette PNG, so that the palette indexes read
// back exactly; the image data is deflate-compressed. Empty if zlib fails.
std::vector<uint8_t> EncodePalettePng(const uint8_t* pixels, const PaletteEntry* palette);

// Writes the frame (or the back buffer with its palette) as such a PNG.
// False when the file cannot be written.
bool WritePalettePng(const std::string& path, const uint8_t* pixels, const PaletteEntry* palette);
bool WritePalettePng(const std::string& path, const Display& display);
