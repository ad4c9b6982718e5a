#pragma once

#include <string>

#include "records/replay_block.h"

struct Game;

// What LoadTrace found: the file's size (-1 when it could not be opened; a
// size above 10000 is reported as 10001) and the state of its replay block.
struct TraceRead {
  long size = -1;
  BlockStatus block = BlockStatus::Missing;
};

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
// TraceBuffer as it was, and that rest is unpacked as well. The replay block
// of a file of exactly 10000 bytes with a valid block becomes the block of the
// channels, which an exact replay follows; any other file leaves them without one.
bool LoadTrace(Game& g, const std::string& fileName, TraceRead* read = nullptr);

// Unpacks TraceBuffer into the channels; when `whole` (the buffer came from a
// file of exactly 10000 bytes) and its replay block is valid, that block becomes
// the block of the channels, as LoadTrace does. Returns the block's state.
BlockStatus UnpackTraceFile(Game& g, bool whole);

// The packing alone: two values of 0..15 to a byte, the even position high;
// packing also writes the replay block of the channels, when they have one.
void PackTrace(Game& g);
void UnpackTrace(Game& g);
