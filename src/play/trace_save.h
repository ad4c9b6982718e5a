#pragma once

#include <string>

struct Game;

// Writes the trace channels, with the replay block of the running live pass
// so far (or the block of the channels), to the trace file of the current
// mode. Returns false when the file could not be written.
bool SaveTrace(Game& g);
// The same, to a file named by the caller (the command line's --save-trace).
bool SaveTraceFile(Game& g, const std::string& fileName);
