/*
 * Finds the earliest recorded point where a replay left its recording. Checkpoints are compared in
 * order first, and the totals only once every recorded checkpoint has matched, so a differing
 * checkpoint narrows the deviation to one stretch of 500 frames. `difference` is written only when
 * the result is false.
 */
#include "records/replay_check.h"

#include <cstdio>

namespace {

std::string Hex(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

}  // namespace

bool CompareReplay(const PassLog& recorded, const PassLog& replayed, std::string& difference) {
  for (size_t i = 0; i < recorded.checkpoints.size(); ++i) {
    const std::string frame = std::to_string((i + 1) * kCheckpointFrames);
    // With 1200 recorded and 700 replayed frames, the recording has checkpoints at 500 and 1000
    // and the replay just the first, so 1000 is named as not reached.
    if (i >= replayed.checkpoints.size()) {
      difference = "checkpoint at frame " + frame + " not reached: the replay ended after " +
                   std::to_string(replayed.frames) + " frames";
      return false;
    }
    if (recorded.checkpoints[i] != replayed.checkpoints[i]) {
      difference = "checkpoint at frame " + frame + " differs: recorded " +
                   Hex(recorded.checkpoints[i]) + ", replayed " + Hex(replayed.checkpoints[i]);
      return false;
    }
  }
  if (recorded.frames != replayed.frames) {
    difference = "frame count differs: recorded " + std::to_string(recorded.frames) +
                 ", replayed " + std::to_string(replayed.frames);
  } else if (recorded.score != replayed.score) {
    difference = "score differs: recorded " + std::to_string(recorded.score) + ", replayed " +
                 std::to_string(replayed.score);
  } else if (recorded.lastHash != replayed.lastHash) {
    // The frame counts are equal by now, so one number serves both passes.
    difference = "checkpoint at the last frame " + std::to_string(recorded.frames) +
                 " differs: recorded " + Hex(recorded.lastHash) + ", replayed " +
                 Hex(replayed.lastHash);
  } else {
    return true;
  }
  return false;
}
