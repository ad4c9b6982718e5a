#pragma once

struct Game;

// Frames above 10: the colour bands of sky and sea, the debug palette swatch,
// and in section 3 the descent that lifts the bands away.
void DrawBackdrop(Game& g);
