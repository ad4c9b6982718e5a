#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "display/display.h"

// Writes the back buffer with its palette as an 8-bit palette PNG, so that the
// palette indexes read back exactly. The image data goes in stored (uncompressed)
// deflate blocks. False when the file cannot be written.
bool WritePalettePng(const std::string& path, const Display& display);

// The checksums a PNG file carries: CRC-32 of each chunk, Adler-32 of the zlib stream.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> bytes);
