#pragma once

#include <cstdint>

#include "ports/virtual_keys.h"
#include "records/replay_log.h"

// The key presses a pass's log keeps, and what a kept log says about its pass.
// The recorder and the reader of a replay block share these, so a block can
// only ever name what a recorder could have written.

// The presses whose handlers change the world, the score or the picture of a
// pass: invincibility (M), the intro skip (Shift+Ctrl+P), abort (Escape,
// Ctrl+E), music (T) and the swatch (Shift+Ctrl+C; keypad + and −, Q, W, E).
// Enter is not among them: it ends the pass, which the log's end records.
bool IsKeptReplayKey(int key, ShiftState shift);

// Every modifier set a key event can carry: Shift, Alt and Ctrl in any mix.
constexpr ShiftState kAllModifiers = kShiftDown | kAltDown | kCtrlDown;

// How far the swatch colour and a spark slot's count may stray from 0 in a
// block: far beyond what any player presses or plays, far short of where a
// step of one would overflow.
constexpr int32_t kCarriedValueRange = 1 << 20;

// The pass turned invincibility on (Shift+Ctrl+M) at some point.
bool PassUsedInvincibility(const PassLog& log);

// The pass ran in the easy setting.
bool PassInEasySetting(const PassLog& log);
