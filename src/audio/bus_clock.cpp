/*
 * Turns elapsed milliseconds into rendered stereo blocks by differencing running totals.
 */
#include "audio/bus_clock.h"

#include <algorithm>

std::span<const float> BusClock::Pass(int ms) {
  elapsedMs_ += std::max(ms, 0);
  // At 44100 Hz, three 16 ms frames render 705, 706 and 705 samples.
  const int64_t due = elapsedMs_ * bus_.Rate() / 1000;
  const auto frames = static_cast<size_t>(due - rendered_);
  rendered_ = due;
  block_.resize(2 * frames);
  bus_.Render(block_.data(), static_cast<int>(frames));
  return block_;
}
