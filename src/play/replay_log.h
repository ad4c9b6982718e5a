#pragma once

#include <cstdint>
#include <optional>

#include "ports/virtual_keys.h"
#include "records/replay_log.h"

struct Game;

// The state hash: everything of the world and the play state that a replay
// must reproduce, the generator included; not the input flags of the frame.
uint32_t StateHash(const Game& g);

// Play start: a replay whose trace has a block follows it exactly.
void BeginReplayPlay(Game& g);
// End of the play: the player's kept switches come back after an exact replay.
void EndReplayPlay(Game& g);
// The player's kept switches as they were before the replay began.
void PutBackPlayerSwitches(Game& g);
// First thing of every pass reset: takes (or, in an exact replay, puts back)
// the carried state and starts the pass's log.
void BeginPassLog(Game& g);
// Frame step 2 has run: one more frame of the pass has begun.
void CountPassFrame(Game& g);
// After a frame is presented: the checkpoint hash when one is due.
void TakeCheckpoint(Game& g);
// Every key press reaches here first; the presses that change a live pass are kept.
void NoteKeyDown(Game& g, int key, ShiftState shift);
// In the input step of an exact replay: fire ends the result screen here.
bool ReplayFireEndsResult(const Game& g);
// After the frame loop: closes the pass's log.
void EndPassLog(Game& g, PassEnd end);
// The log that a trace written now carries: the running live pass so far, or
// the block of the channels; nothing when there is none.
std::optional<PassLog> LogForTrace(const Game& g);
