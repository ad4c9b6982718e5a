#pragma once

#include <string>

#include "records/replay_log.h"

// Compares a replayed pass with the block it followed. On a difference returns
// false and names the first point that differs: a checkpoint, the frame
// count, the score or the state at the end.
bool CompareReplay(const PassLog& recorded, const PassLog& replayed, std::string& difference);
