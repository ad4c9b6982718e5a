#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// An 8-bit picture of palette indexes, rows top first.
struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // Width * Height bytes

  uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// Pictures larger than this on either side are refused (no sheet is bigger).
constexpr int kMaxPictureSide = 4096;

// Decodes an uncompressed 8-bit BMP (bottom-up or top-down). The pixel values
// are the palette indexes as stored; the file's own colour table is ignored,
// because the game's pictures are drawn in the game palette. On failure returns
// false and a reason the player can read.
bool DecodeIndexedBmp(std::span<const uint8_t> file, IndexedPicture& picture, std::string& error);
