/*
 * Sets Dying to 1 when the craft is struck, the state ExplodeCraft acts on.
 */
#include "play/craft_hits.h"

#include "game/game.h"
#include "world/cell_grid.h"
#include "world/player_shots.h"

void TestDangerGrid(Game& g) {
  PlayState& s = g.s;
  if (s.Dying != 0) return;
  ForEachCraftCell(s, [&](int64_t cell) {
    if (g.world.shots.DangerGrid.At(cell) != 0 && s.Invincible == 0) s.Dying = 1;
  });
}

void TakeCraftHit(Game& g) {
  PlayState& s = g.s;
  if (g.world.CraftHit <= 0) return;
  // Cleared on reading, so the same hit is not taken again next frame.
  g.world.CraftHit = 0;
  s.Dying = 1;
}
