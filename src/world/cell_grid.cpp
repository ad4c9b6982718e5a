/*
 * Zeroes a run of cells after trimming it to the grid.
 */
#include "world/cell_grid.h"

#include <algorithm>

void CellGrid::Clear(int64_t from, int64_t to) {
  const int64_t first = std::max<int64_t>(from, kLowest);
  const int64_t last = std::min<int64_t>(to, kHighest);
  // A range wholly outside, such as 20001..20005, leaves first above last.
  if (first > last) return;
  std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(Index(first)),
            cells_.begin() + static_cast<std::ptrdiff_t>(Index(last)) + 1, uint8_t{0});
}
