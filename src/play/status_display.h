#pragma once

struct Game;

// The four-digit score at the top left, when the score is shown.
void DrawScore(Game& g);
// With the full background: the sliding section caption and the progress bar.
void DrawSectionDisplay(Game& g);
// In a replay: the blinking replay caption (under the full clip).
void DrawReplayCaption(Game& g);
