#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "records/trace_channels.h"

using TraceBytes = std::array<uint8_t, kTraceFileBytes>;

enum class ReplayEnd {
  Finished,     // the play ended by itself or at the frame budget
  MissingData,  // the game folder lacks what a play needs
  ExitedGame,   // the trace ended the game itself (the emergency exit)
  OutOfTime,    // the time budget ran out first
  Cancelled,    // the service is stopping
};

struct ReplayOutcome {
  ReplayEnd end = ReplayEnd::MissingData;
  int32_t score = 0;
  int32_t frames = 0;
  bool invincible = false;   // invincibility was on in some frame
  bool easySetting = false;  // the play ran in the easy setting
  // SHA-256 of the inputs of the frames the replay read: equal for two
  // uploads of one play, whatever the bytes it left unread.
  std::string inputDigest;

  bool ran() const { return end == ReplayEnd::Finished; }
};

constexpr int32_t kReplayFrameLimit = kTraceFrames;

// What one replay may spend: at most `frames` frames and `time` of its
// thread, and it stops early once `cancel` is set.
struct ReplayBudget {
  int32_t frames = kReplayFrameLimit;
  std::chrono::milliseconds time{10000};
  const std::atomic<bool>* cancel = nullptr;
};

// Replays a trace file image with the game's own core and tells the score it
// reaches: a core of its own (its random sequence starts where a freshly
// started game's does, as for the first play after start-up), no window, no
// sound device, a clock that never waits, within the budget whatever the
// inputs. Reads the game's data files from the working folder. Safe to run on
// several threads at once. Every verification of the service goes through
// here, so a trace that carries the state of its play is replayed exactly by
// teaching this one function to read it.
ReplayOutcome ReplayTraceHeadless(const TraceBytes& trace, const ReplayBudget& budget = {});
