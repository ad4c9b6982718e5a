#pragma once

#include <cstdint>

// The one generator of the whole game: a 32-bit linear congruential sequence
// that starts at seed 0 when the process starts and is never reseeded, so it
// runs on across passes and plays.
struct RandomGenerator {
  uint32_t Seed = 0;

  // One draw: a number in 0..n-1 (0 when n is 0), the high half of seed*n.
  int32_t Below(int32_t n) {
    Seed = Seed * 134775813u + 1u;
    return static_cast<int32_t>((static_cast<uint64_t>(Seed) * static_cast<uint32_t>(n)) >> 32);
  }
};
