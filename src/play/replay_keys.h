#pragma once

struct Game;

// Before each frame of an exact replay: the recorded presses of that point,
// and the end of the pass where the recorded one ended.
void ReplayKeysBeforeFrame(Game& g);
