#pragma once

#include <array>
#include <cstdint>

struct World;
class WorldPort;

constexpr int kChargeMotes = 12;

// The enemy kinds of the three boss parts.
constexpr int32_t kBossMiddle = 14;
constexpr int32_t kBossBody = 15;
constexpr int32_t kBossHead = 16;

// The anchor the three boss parts hang on, and the head's attack counters.
struct BossState {
  int32_t BossX = 0, BossY = 0;  // quarter pixels
  int32_t BossAngle = 0;         // degrees
  int32_t BossSpeed = 0;         // radius index
  int32_t BossVolley = 0;        // shots of the head's current volley, 0..3
  // The head's charge motes, entries 1..12 (their radii are kept in WorldKeeps).
  std::array<int32_t, kChargeMotes + 1> MoteX{}, MoteY{};
};

// Kinds 11, 12 and 13: the escort leader and the escorts flying with it.
void UpdateEscort(World& w, WorldPort& out, int32_t slot);
// Kinds 14 (middle), 15 (body) and 16 (head) of the boss.
void UpdateBossPart(World& w, WorldPort& out, int32_t slot);

// The phase change of a destroyed part; the body's destruction brings the finale.
void DestroyBossPart(World& w, WorldPort& out, int32_t slot);
