#pragma once

#include <cstdint>

// Receives each presented frame: 640x480 palette indexes and 256 RGB entries.
struct PaletteEntry {
  uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(const uint8_t* pixels, const PaletteEntry* palette) = 0;
};
