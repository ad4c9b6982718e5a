/*
 * Turns 1200 begun frames into 1199 after ResultFire, but 1200 after Stopped.
 */
#include "records/replay_log.h"

int32_t ShownFrames(const PassLog& log) {
  const bool cutShort = log.end == PassEnd::ResultFire || log.end == PassEnd::ResultOver;
  return log.frames - (cutShort ? 1 : 0);
}
