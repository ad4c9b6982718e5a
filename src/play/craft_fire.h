#pragma once

struct Game;

// Frame step 9: letting go of fire (the second shot or the charged shot) and
// the building charge while fire stays held.
void UpdateCharge(Game& g);
