#pragma once

#include <array>
#include <cstdint>

#include "records/trace_channels.h"

using TraceBytes = std::array<uint8_t, kTraceFileBytes>;

struct ReplayOutcome {
  bool ran = false;  // false when the game folder lacks what a play needs
  int32_t score = 0;
  int32_t frames = 0;
};

constexpr int32_t kReplayFrameLimit = kTraceFrames;

// Replays a trace file image with the game's own core and tells the score it
// reaches: a core of its own (its random sequence starts where a freshly
// started game's does, as for the first play after start-up), no window, no
// sound device, a clock that never waits, at most kReplayFrameLimit frames.
// Reads the game's data files from the working folder. Safe to run on
// several threads at once. Every verification of the service goes through
// here, so a trace that carries the state of its play is replayed exactly by
// teaching this one function to read it.
ReplayOutcome ReplayTraceHeadless(const TraceBytes& trace);
