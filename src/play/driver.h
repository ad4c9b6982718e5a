#pragma once

struct Game;

// The launcher's start handler: runs one whole play (every pass of it) and
// returns when the play is over. Window messages are pumped only at the fixed
// points of the frame, so key handlers and clicks run inside this call.
void Button4Click(Game& g);
