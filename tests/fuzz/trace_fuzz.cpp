// The trace files: the input is "tr.dat", loaded as a replay loads it; every
// frame of the channels is then fed through the replay's input and craft
// steps, and the trace is saved back and compared with what was read. A file
// that passes the replay block's checks comes back byte for byte.
#include <algorithm>
#include <array>

#include "fuzz_support.h"
#include "play/craft_input.h"
#include "play/craft_motion.h"
#include "play/trace_save.h"
#include "ports/file_io.h"
#include "records/trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("tr.dat", data, size);
  FuzzGame game;
  Game& g = *game;
  Require(LoadTrace(g.trace, g.replay.channels, "tr.dat"));
  g.s.ReplayMode = 1;
  g.s.CraftX = 100;
  g.s.CraftY = 200;
  for (int frame = 1; frame <= kTraceFrames + 1 && !g.s.StopPlay; ++frame) {
    g.trace.TraceFrame = frame;
    if (!ReadInput(g)) break;
    Require(g.s.MoveCodeX <= 15 && g.s.MoveCodeY <= 15 && g.s.StickButtons <= 15);
    MoveCraft(g);
    LimitCraft(g);
  }
  Require(g.s.StopPlay);

  // What belongs to a frame survives the round trip, and so does a valid replay
  // block; the rest is written as 0.
  const bool block = g.replay.channels.has_value();
  Require(SaveTraceFile(g, "saved.dat"));
  std::array<uint8_t, kTraceFileBytes> saved{};
  Require(ReadFileInto("saved.dat", saved.data(), saved.size()) == kTraceFileBytes);
  for (size_t k = 0; k < kTraceFileBytes; ++k) {
    const uint8_t read = k < size ? data[k] : 0;
    uint8_t kept = read;
    if (k == 0) kept &= 0x0F;
    if (k == 9000) kept &= 0xF0;
    if (k > 9000 && !block) kept = 0;
    Require(saved[k] == kept);
  }
  return 0;
}
