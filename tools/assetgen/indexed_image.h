#pragma once

#include <cstdint>
#include <vector>

// An 8-bit picture of palette indexes; index 0 is the transparent background.
struct IndexedImage {
  IndexedImage() = default;
  IndexedImage(int width, int height) : Width(width), Height(height), Pixels(width * height, 0) {}

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  uint8_t At(int x, int y) const { return Inside(x, y) ? Pixels[y * Width + x] : 0; }
  void Set(int x, int y, uint8_t index) {
    if (Inside(x, y)) Pixels[y * Width + x] = index;
  }

  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

// Inclusive pixel rectangle, as the game's source rectangles are written.
struct PixelRect {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;

  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
  bool Empty() const { return Right < Left || Bottom < Top; }
  bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// Copies the non-transparent pixels of a sprite onto a picture at (x, y).
void Stamp(IndexedImage& target, const IndexedImage& sprite, int x, int y);
