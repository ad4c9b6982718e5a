#pragma once

#include <cstdint>
#include <map>

#include "play/play_snapshot.h"

struct Game;

// Snapshots of a pass at its first frame and every kMarkFrames frames after,
// kept for the whole pass: a seek starts from the last one at or before its
// target and runs the frames between. A pass of 6000 frames keeps 61.
class SeekMarks {
 public:
  static constexpr int32_t kMarkFrames = 100;

  void Clear() { marks_.clear(); }
  // A pass that took another way from this frame on has none of the later marks.
  void DropAfter(int32_t frameNo) { marks_.erase(marks_.upper_bound(frameNo), marks_.end()); }
  // After every frame of the pass that runs for the first time.
  void FrameRun(const Game& g);
  // The last mark at or before the frame; null when there is none.
  const PlaySnapshot* AtOrBefore(int32_t frameNo) const;

 private:
  std::map<int32_t, PlaySnapshot> marks_;
};
