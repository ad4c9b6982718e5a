#pragma once

#include "ports/virtual_keys.h"

struct Game;

// The launcher's key handlers. The window calls them for every key while the
// play driver pumps the message queue, in a play or not. Key is a
// virtual-key code; the handler may rewrite it, and the rest of the key
// handling sees the rewritten code. Shift is the modifier set, compared as a
// whole: a chord matches only when exactly its modifiers are down.
void FormKeyDown(Game& g, int& Key, ShiftState Shift);
void FormKeyUp(Game& g, int& Key, ShiftState Shift);

// Holds the frame loop while the game is paused: pumps the message queue
// until a key other than S resumes the play or an S press lets one frame run.
void PauseWait(Game& g);

// Shift+1: leaves the game at once. The display and the sound are shut down
// in order first, so nothing is left behind in a broken state.
void EmergencyExit(Game& g);
