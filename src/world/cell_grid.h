#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A byte grid of 8x8-pixel cells, 128 cells to a row, numbered -20000..20000.
// Cell numbers come straight from positions, which can lie anywhere: a number
// outside the grid reads as 0 and is never written.
class CellGrid {
 public:
  static constexpr int32_t kLowest = -20000;
  static constexpr int32_t kHighest = 20000;
  static constexpr int32_t kRowCells = 128;

  uint8_t At(int64_t cell) const { return Holds(cell) ? cells_[Index(cell)] : 0; }
  void Set(int64_t cell, uint8_t value) {
    if (Holds(cell)) cells_[Index(cell)] = value;
  }
  // Zeroes cells from..to inclusive (the part of them inside the grid).
  void Clear(int64_t from, int64_t to);

  static bool Holds(int64_t cell) { return cell >= kLowest && cell <= kHighest; }

 private:
  static std::size_t Index(int64_t cell) { return static_cast<std::size_t>(cell - kLowest); }
  std::array<uint8_t, kHighest - kLowest + 1> cells_{};
};

// Cell number of the pixel (x, y), divisions truncating toward zero.
inline int64_t PixelCell(int64_t x, int64_t y) {
  return x / 8 + CellGrid::kRowCells * (y / 8);
}
