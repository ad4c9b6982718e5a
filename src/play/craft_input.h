#pragma once

struct Game;

// Frame step 8: the input codes of the frame from the joystick, the held keys
// or, in a replay, the trace channels. Returns false when fire on the result
// screen ends the frame loop; the rest of the frame is then skipped.
bool ReadInput(Game& g);
