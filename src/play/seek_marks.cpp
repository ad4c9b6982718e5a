/*
 * Keeps snapshots ordered by frame number, so a seek finds its starting point with one ordered
 * lookup.
 */
#include "play/seek_marks.h"

#include "game/game.h"

void SeekMarks::FrameRun(const Game& g) {
  const int32_t frameNo = g.s.FrameNo;
  // An empty map takes any frame, so a pass starting at -49 is marked there, then at 0, 100, 200.
  if (!marks_.empty() && frameNo % kMarkFrames != 0) return;
  if (!marks_.contains(frameNo)) marks_.emplace(frameNo, PlaySnapshot::Take(g));
}

const PlaySnapshot* SeekMarks::AtOrBefore(int32_t frameNo) const {
  auto after = marks_.upper_bound(frameNo);
  if (after == marks_.begin()) return nullptr;
  return &std::prev(after)->second;
}
