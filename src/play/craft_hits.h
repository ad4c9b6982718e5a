#pragma once

struct Game;

// Frame step 32: the craft dies when an enemy or an enemy shot marked one of
// the 3x3 danger cells it covers (unless it is invincible).
void TestDangerGrid(Game& g);
// Frame step 33: a hit the world simulation found itself destroys the craft,
// invincible or not.
void TakeCraftHit(Game& g);
