#pragma once

#include <string>

struct Game;

// The trace file of the current mode: "tr.dat" for normal play, "tr_ren.dat"
// for the easy setting.
const char* TraceFileOfMode(const Game& g);

// Packs the trace channels into TraceBuffer and writes it to the trace file of
// the current mode. Returns false when the file could not be written.
bool SaveTrace(Game& g);
// The same, to a file named by the caller (the command line's --save-trace).
// Returns false when the file could not be written.
bool SaveTraceFile(Game& g, const std::string& fileName);

// Reads up to 10000 bytes of a trace file into TraceBuffer and unpacks the
// whole buffer into the channels. A file that cannot be opened leaves the
// channels unchanged (returns false); a short file leaves the unread rest of
// TraceBuffer as it was, and that rest is unpacked as well.
bool LoadTrace(Game& g, const std::string& fileName);

// The packing alone: two values of 0..15 to a byte, the even position high.
void PackTrace(Game& g);
void UnpackTrace(Game& g);
