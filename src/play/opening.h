#pragma once

struct Game;

// The opening of every pass, frames up to 40, each run at its step of the frame.
// Frames below 40: black, and the warp particles streaming out.
void DrawWarpParticles(Game& g);
// Frames 0..39: the sky window opens from the centre of the screen.
void GrowOpeningWindow(Game& g);
// Frames below 40: everything up to the next full clip shows only inside the window.
void ClipToOpeningWindow(Game& g);
// Frames up to 40: the craft flies in and is placed where the fly-in leaves it.
void FlyIn(Game& g);
// From frame 33 until it has shrunk away: the title logo drops in, then shrinks.
void DrawOpeningLogo(Game& g);
