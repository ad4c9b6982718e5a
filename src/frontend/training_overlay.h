#pragma once

#include <QString>

struct Game;

// The line a replay or training play shows over its picture: the frame, the
// section, the speed and the inputs held at that frame (the recorded ones in
// a replay). Empty for a normal play.
QString TrainingOverlayText(const Game& g);
