#pragma once

#include <cstdint>

#include "game/play_state.h"
#include "world/cell_grid.h"

struct Game;

// The 3x3 danger cells the craft covers: the columns two to four cells right
// of the craft's x, the rows from y - 4 down.
template <typename Visit>
void ForEachCraftCell(const PlayState& s, Visit&& visit) {
  const int64_t corner = PixelCell(s.CraftX, int64_t{s.CraftY} - 4);
  for (int64_t column = 2; column <= 4; ++column) {
    for (int64_t row = 0; row <= 2; ++row) visit(corner + column + row * CellGrid::kRowCells);
  }
}

// Frame step 32: the craft dies when an enemy or an enemy shot marked one of
// the 3x3 danger cells it covers (unless it is invincible).
void TestDangerGrid(Game& g);
// Frame step 33: a hit the world simulation found itself destroys the craft,
// invincible or not.
void TakeCraftHit(Game& g);
