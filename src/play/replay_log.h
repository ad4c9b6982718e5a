#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "play/virtual_keys.h"

struct Game;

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
};

// The frames a pass presented: all it began, but for the last one when the
// result screen ended the pass inside it, before it was shown.
int32_t ShownFrames(const PassLog& log);

// The state hash: everything of the world and the play state that a replay
// must reproduce, the generator included; not the input flags of the frame.
uint32_t StateHash(const Game& g);

// Play start: a replay whose trace has a block follows it exactly.
void BeginReplayPlay(Game& g);
// End of the play: the player's kept switches come back after an exact replay.
void EndReplayPlay(Game& g);
// First thing of every pass reset: takes (or, in an exact replay, puts back)
// the carried state and starts the pass's log.
void BeginPassLog(Game& g);
// Frame step 2 has run: one more frame of the pass has begun.
void CountPassFrame(Game& g);
// After a frame is presented: the checkpoint hash when one is due.
void TakeCheckpoint(Game& g);
// Every key press reaches here first; the presses that change a live pass are kept.
void NoteKeyDown(Game& g, int key, ShiftState shift);
// Before each frame of an exact replay: the recorded presses of that point,
// and the end of the pass where the recorded one ended.
void ReplayKeysBeforeFrame(Game& g);
// In the input step of an exact replay: fire ends the result screen here.
bool ReplayFireEndsResult(const Game& g);
// After the frame loop: closes the pass's log.
void EndPassLog(Game& g, PassEnd end);
// The log that a trace written now carries: the running live pass so far, or
// the block of the channels; nothing when there is none.
std::optional<PassLog> LogForTrace(const Game& g);
