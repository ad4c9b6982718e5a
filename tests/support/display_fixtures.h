#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"

// Header fields of a hand-made BMP fixture; the defaults give a valid 8-bit file.
struct BmpFixture {
  int width = 4;
  int height = 3;
  bool topDown = false;
  uint16_t bitCount = 8;
  uint32_t compression = 0;
};

// Builds the bytes of a BMP whose pixel (x, y), counted from the top, is pixel(x, y).
// Rows are padded to four bytes with 0xEE so that padding read as pixels shows.
inline std::vector<uint8_t> MakeBmp(const BmpFixture& f,
                                    const std::function<uint8_t(int, int)>& pixel) {
  const int stride = (f.width + 3) & ~3;
  const uint32_t offset = 14 + 40 + 256 * 4;
  std::vector<uint8_t> b(offset + static_cast<size_t>(stride) * f.height, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, offset);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(f.width));
  put32(22, static_cast<uint32_t>(f.topDown ? -f.height : f.height));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(f.bitCount);
  b[29] = static_cast<uint8_t>(f.bitCount >> 8);
  put32(30, f.compression);
  for (int row = 0; row < f.height; ++row) {
    const int y = f.topDown ? row : f.height - 1 - row;
    uint8_t* line = b.data() + offset + static_cast<size_t>(row) * stride;
    for (int x = 0; x < stride; ++x) line[x] = x < f.width ? pixel(x, y) : 0xEE;
  }
  return b;
}

// A sheet content where every pixel tells where it came from, and none is 0.
inline uint8_t SheetPattern(int x, int y) {
  return static_cast<uint8_t>(1 + (x * 3 + y * 7) % 251);
}

inline void FillSheetWithPattern(Game& g, int sheet) {
  PixelPlane& plane = *SheetPlane(g.display, sheet);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) plane[y * kScreenWidth + x] = SheetPattern(x, y);
}

inline uint8_t BackPixel(Game& g, int x, int y) {
  return g.display.BackBuffer[y * kScreenWidth + x];
}

// True when the w x h block at (x, y) of the back buffer shows the sheet pattern
// from (srcX, srcY).
inline bool ShowsPatternAt(Game& g, int x, int y, int srcX, int srcY, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (BackPixel(g, x + i, y + j) != SheetPattern(srcX + i, srcY + j)) return false;
  return true;
}

// Number of back-buffer pixels that are not 0.
inline int CountDrawn(Game& g) {
  int n = 0;
  for (uint8_t p : g.display.BackBuffer) n += p != 0;
  return n;
}

// Switches the working directory for one test, as the game folder would be.
struct ScopedWorkingDir {
  explicit ScopedWorkingDir(const std::string& dir) : old(getcwd(nullptr, 0)) {
    if (chdir(dir.c_str()) != 0) std::abort();
  }
  ~ScopedWorkingDir() {
    if (chdir(old) != 0) std::abort();
    std::free(old);
  }
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;
  char* old;
};
