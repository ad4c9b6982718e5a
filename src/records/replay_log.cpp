#include "records/replay_log.h"

#include <algorithm>

int32_t ShownFrames(const PassLog& log) {
  const bool cutShort = log.end == PassEnd::ResultFire || log.end == PassEnd::ResultOver;
  return log.frames - (cutShort ? 1 : 0);
}

int32_t ReplayFrameBound(const std::optional<PassLog>& block) {
  // The channels end a replay after their last frame in any case, so a longer
  // recorded pass could never be followed to its end.
  return std::min(block ? block->frames : kTraceFrames, kTraceFrames) + kReplaySlackFrames;
}
