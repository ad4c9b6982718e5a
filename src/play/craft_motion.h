#pragma once

struct Game;

// Frame step 20: the craft moves by the held keys and the input codes, and tilts.
void MoveCraft(Game& g);
// Frame step 21: the frame's input codes into the trace channels (live plays only).
void CaptureTrace(Game& g);
// Frame step 22: the craft stays on the playfield; in the ending it flies off to the right.
void LimitCraft(Game& g);
