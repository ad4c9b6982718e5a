#pragma once

#include <array>
#include <cstdint>

constexpr int kChargeMotes = 12;

// The anchor the three boss parts hang on, and the head's attack counters.
struct BossState {
  int32_t BossX = 0, BossY = 0;  // quarter pixels
  int32_t BossAngle = 0;         // degrees
  int32_t BossSpeed = 0;         // radius index
  int32_t BossVolley = 0;        // shots of the head's current volley, 0..3
  // The head's charge motes, entries 1..12 (their radii are kept in WorldKeeps).
  std::array<int32_t, kChargeMotes + 1> MoteX{}, MoteY{};
};
