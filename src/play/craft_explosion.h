#pragma once

struct Game;

// Frame step 25: the lost craft explodes in three bursts, throws sparks and
// falls; when the first burst's counter passes 80 the explosion is over.
void ExplodeCraft(Game& g);
