#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ports/virtual_keys.h"
#include "records/trace_channels.h"

// The log of the passes of a play: what a trace's replay block holds and what
// an exact replay follows.

constexpr int32_t kCheckpointFrames = 500;  // a state hash every this many frames of a pass
constexpr int kCarriedMotes = 12;           // the boss head's charge motes
constexpr int kCarriedSparks = 50;          // the spark slots the warp particles use

// What a pass takes over from the passes and plays before it, beyond what a
// fresh start of the game gives: the generator, the kept switches and options
// the pass reads, and the few table fields the pass reset leaves alone but the
// pass can read before writing them.
struct CarriedState {
  uint32_t Seed = 0;
  int32_t SkipIntro = 0;
  int32_t PracticeMode = 0;
  int32_t FullBackground = 1;
  int32_t MusicOff = 0;
  int32_t ShowSwatch = 0;
  int32_t SwatchColour = 0;
  std::array<int32_t, kCarriedMotes> MoteRadius{};  // boss motes 1..12
  std::array<int32_t, kCarriedSparks> SparkLife{};  // spark slots 1..50
  std::array<int32_t, kCarriedSparks> SparkType{};
};

// A key press that changed the pass, and how many frames of the pass had begun
// when it came (it acts from the next frame on).
struct ReplayKey {
  int32_t frame = 0;
  uint8_t key = 0;
  ShiftState shift = kNoShift;
};

// How a pass ended.
enum class PassEnd : uint8_t {
  ResultOver = 1,  // the result screen ran its count out (in a frame not shown)
  ResultFire = 2,  // fire ended the result screen (in the input step of a frame not shown)
  Stopped = 3,     // Escape, Ctrl+E, the end of a replay or of a frame limit
  Restarted = 4,   // Enter
  Saved = 5,       // the pass was still running when its trace was written
};

// One pass as the replay block keeps it.
struct PassLog {
  CarriedState start;
  std::vector<ReplayKey> keys;
  std::vector<uint32_t> checkpoints;  // state hashes after frames 500, 1000, ...
  int32_t frames = 0;                 // frames begun in the pass
  int32_t score = 0;
  uint32_t lastHash = 0;  // the state hash when the pass ended
  PassEnd end = PassEnd::Stopped;
  bool training = false;  // a training play's pass: never a record, never verified
};

struct ReplayLog {
  PassLog current;  // the pass running now, or the one that ran last
  bool passRunning = false;
  int32_t PassFrames = 0;
  // The block that belongs to the trace channels: the last live pass, or the
  // block of the trace loaded last (nothing when that trace had none).
  std::optional<PassLog> channels;
  // An exact replay in progress follows this log.
  std::optional<PassLog> following;
  size_t nextKey = 0;
  CarriedState playerState;  // the player's own, put back after an exact replay
  // Frames a replay has begun, over all its passes, and how many it may begin.
  int32_t replayFrames = 0;
  int32_t replayFrameBound = 0;
};

// Frames past the recorded ones (or past the channels) that a replay may still
// run: the opening, the loss of the craft and the result screen, with room to spare.
constexpr int32_t kReplaySlackFrames = 1000;

// The most frames a replay of a trace begins, whatever its inputs: from the
// block's frame count, or the channels' length for a trace replayed by its
// inputs only.
int32_t ReplayFrameBound(const std::optional<PassLog>& block);

// The frames a pass presented: all it began, but for the last one when the
// result screen ended the pass inside it, before it was shown.
int32_t ShownFrames(const PassLog& log);
