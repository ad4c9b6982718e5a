#pragma once

#include <cstdint>

#include "game/ending_state.h"

struct Game;

// Pass reset: scatters the pieces in random directions far from their places.
void BuildPieceTable(Game& g);
// Moves every piece one step home and draws it; true if any piece moved.
bool StepPieces(Game& g);
// The boss has fallen and the field is clear with the craft alive: the stage is won.
void StageClearTest(Game& g);
// The closing sequence; false when the frame loop ends at once (result screen over).
bool EndingStep(Game& g);
