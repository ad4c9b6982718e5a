#pragma once

#include <array>
#include <cstdint>

constexpr int kTraceFrames = 6000;
constexpr int kTraceFileBytes = 10000;

// The inputs of a play, frame by frame (entries 1..6000; entry 0 belongs to no frame).
struct TraceChannels {
  int32_t TraceFrame = 0;
  std::array<uint8_t, kTraceFrames + 1> TraceMoveX{};
  std::array<uint8_t, kTraceFrames + 1> TraceMoveY{};
  std::array<uint8_t, kTraceFrames + 1> TraceFire{};
  // The packed file image; a short file leaves the unread rest as it was.
  std::array<uint8_t, kTraceFileBytes> TraceBuffer{};
};
