/*
 * Feeds the recorded presses back through FormKeyDown when the pass reaches the frame count they
 * were logged at, and raises StopPlay where the recording or the frame bound ends.
 */
#include "play/replay_keys.h"

#include "game/game.h"
#include "play/key_handlers.h"

namespace {

bool EndsBeforeFrame(PassEnd end) {
  return end == PassEnd::Stopped || end == PassEnd::Restarted || end == PassEnd::Saved;
}

}  // namespace

void ReplayKeysBeforeFrame(Game& g) {
  ReplayLog& r = g.replay;
  // Whatever reaches the key handlers, a replay ends.
  if (g.s.ReplayMode == 1 && r.replayFrames >= r.replayFrameBound) g.s.StopPlay = true;
  if (!r.following) return;
  const PassLog& log = *r.following;
  // Presses logged at the same frame count are delivered together, in their logged order.
  while (r.nextKey < log.keys.size() && log.keys[r.nextKey].frame <= r.PassFrames) {
    int key = log.keys[r.nextKey].key;
    FormKeyDown(g, key, log.keys[r.nextKey].shift);
    ++r.nextKey;
  }
  if (r.PassFrames == log.frames && EndsBeforeFrame(log.end)) g.s.StopPlay = true;
}
