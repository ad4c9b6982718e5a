#pragma once

#include <string>

struct Game;

// The column names of the state log, and one frame's line of it (without the
// line end): what a play is compared by, the picture's hash last.
extern const char* const kStateLogHeader;
std::string StateLogLine(const Game& g);
