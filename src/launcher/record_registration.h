#pragma once

#include <string>

struct Game;

// The record window's "登録" (and Enter in its name box): enters `Score` under
// `name` (UTF-8, as typed) below every row it does not beat, saves the table,
// writes the trace of a new first place of a live play, and clears `Score`.
// Returns the row entered (1..5), or 0 when the score beats no row.
int RegisterRecord(Game& g, const std::string& name);
