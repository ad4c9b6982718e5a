#pragma once

struct Game;

// Before each frame of an exact replay: the recorded presses of that point,
// and the end of the pass where the recorded one ended. Any replay ends here
// once it has begun the frames its trace allows.
void ReplayKeysBeforeFrame(Game& g);
