#pragma once

#include <optional>
#include <string>

#include "records/replay_block.h"

// What LoadTrace found: the file's size (-1 when it could not be opened; a
// size above 10000 is reported as 10001) and the state of its replay block.
struct TraceRead {
  long size = -1;
  BlockStatus block = BlockStatus::Missing;
};

// The trace file of the mode: "tr.dat" for normal play, "tr_ren.dat" for the
// easy setting.
const char* TraceFileOfMode(int32_t practiceMode);

// Packs the trace channels and `log`'s replay block (when there is one) into
// TraceBuffer and writes it to `fileName`. Returns false when the file could
// not be written.
bool WriteTraceFile(TraceChannels& t, const std::optional<PassLog>& log,
                    const std::string& fileName);

// Reads up to 10000 bytes of a trace file into TraceBuffer and unpacks the
// whole buffer into the channels. A file that cannot be opened leaves the
// channels unchanged (returns false); a short file leaves the unread rest of
// TraceBuffer as it was, and that rest is unpacked as well. The replay block
// of a file of exactly 10000 bytes with a valid block becomes `block`, the
// block of the channels, which an exact replay follows; any other file leaves
// `block` empty.
bool LoadTrace(TraceChannels& t, std::optional<PassLog>& block, const std::string& fileName,
               TraceRead* read = nullptr);

// Unpacks TraceBuffer into the channels; when `whole` (the buffer came from a
// file of exactly 10000 bytes) and its replay block is valid, that block becomes
// `block`, as LoadTrace does. Returns the block's state.
BlockStatus UnpackTraceFile(TraceChannels& t, std::optional<PassLog>& block, bool whole);

// The packing alone: two values of 0..15 to a byte, the even position high;
// packing also writes `log`'s replay block, when there is one.
void PackTrace(TraceChannels& t, const std::optional<PassLog>& log);
void UnpackTrace(TraceChannels& t);
