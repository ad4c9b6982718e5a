#include "play/craft_hits.h"

#include "game/game.h"
#include "world/cell_grid.h"
#include "world/player_shots.h"

void TestDangerGrid(Game& g) {
  PlayState& s = g.s;
  if (s.Dying != 0) return;
  // The columns two to four cells right of the craft's x, the rows from y - 4 down.
  const int64_t corner = PixelCell(s.CraftX, int64_t{s.CraftY} - 4);
  for (int64_t column = 2; column <= 4; ++column) {
    for (int64_t row = 0; row <= 2; ++row) {
      const int64_t cell = corner + column + row * CellGrid::kRowCells;
      if (g.world.shots.DangerGrid.At(cell) != 0 && s.Invincible == 0) s.Dying = 1;
    }
  }
}

void TakeCraftHit(Game& g) {
  PlayState& s = g.s;
  if (g.world.CraftHit <= 0) return;
  g.world.CraftHit = 0;
  s.Dying = 1;
}
