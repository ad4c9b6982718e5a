#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/replay_log.h"

struct Game;

// The whole state of a running play at one presented frame: the play state,
// the world, the scenery and ending, the replay log, the picture and palette,
// and the effects' pan and volume. Restoring it and running on gives the very
// frames the play showed from there. What the play never changes once it runs
// (the sheets, the stage script, the polar and frame tables) is not kept; nor
// are the clock and the live input, which belong to the present moment.
class PlaySnapshot {
 public:
  static PlaySnapshot Take(const Game& g);
  void Restore(Game& g) const;

  int32_t FrameNo() const { return frameNo_; }
  // The memory the snapshot holds.
  size_t Bytes() const;

 private:
  int32_t frameNo_ = 0;
  std::vector<uint8_t> packed_;  // the fixed-size parts, byte-run packed
  ReplayLog replay_;
};
