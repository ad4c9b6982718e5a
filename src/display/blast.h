#pragma once

#include <cstdint>

struct Display;

// Frame 0..5 of the six-frame explosion (sheet 2) at (x, y), colour-keyed;
// any other frame draws nothing.
void DrawBlast(Display& d, int32_t x, int32_t y, int32_t frame);
