#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "audio/master_bus.h"

// Pulls a master bus by hand, by the frame times of a play: each call renders
// exactly the samples that time is due, so a play never gains or loses a
// fraction of a sample however its frames are timed.
class BusClock {
 public:
  explicit BusClock(MasterBus& bus) : bus_(bus) {}

  // A frame lasting `ms` milliseconds has passed: its sound, as interleaved
  // stereo samples. The span holds until the next call.
  std::span<const float> Pass(int ms);

  // Stereo frames rendered so far.
  int64_t FramesRendered() const { return rendered_; }

 private:
  MasterBus& bus_;
  int64_t elapsedMs_ = 0;
  int64_t rendered_ = 0;
  std::vector<float> block_;
};
