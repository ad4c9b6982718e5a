#pragma once

#include <cstdint>

#include "game/scenery_table.h"

struct Game;

// Every kind to 0 (the pass reset does this before ResetScenery).
void ClearScenery(Game& g);
// The landscape of the start of the stage.
void ResetScenery(Game& g);
// Pass 1 is the back layer with the ground strip, pass 2 the front layer.
void DrawScenery(Game& g, int32_t pass);
