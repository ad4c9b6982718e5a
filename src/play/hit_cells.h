#pragma once

struct Game;

// Presents the frame with the craft's hit cells and the cells enemies and
// their shots make dangerous outlined over it; the frame itself is left as drawn.
void PresentWithHitCells(Game& g);
