#pragma once

#include <string>

struct Game;

// The line a replay or training play shows over its picture, in UTF-8: the
// frame, the section, the speed and the inputs held at that frame (the
// recorded ones in a replay). Empty for a normal play.
std::string TrainingOverlayLine(const Game& g);
