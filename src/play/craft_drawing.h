#pragma once

struct Game;

// The craft in its tilt row of CraftFrames, colour-keyed from sheet 2.
void DrawCraft(Game& g);
// Frame step 23: the white, then dark flashes of a lost craft over the back layers.
void DrawLossFlash(Game& g);
// Frame step 24: the living craft from frame 41 on, and the spray of low flight in section 2.
void DrawCraftStep(Game& g);
// Frame step 41: the black bars that close over a lost craft.
void DrawCurtain(Game& g);
