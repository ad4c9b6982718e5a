#pragma once

#include <cstdint>

struct World;
class WorldPort;

// The enemy kinds of the three boss parts.
constexpr int32_t kBossMiddle = 14;
constexpr int32_t kBossBody = 15;
constexpr int32_t kBossHead = 16;

// Kinds 11, 12 and 13: the escort leader and the escorts flying with it.
void UpdateEscort(World& w, WorldPort& out, int32_t slot);
// Kinds 14 (middle), 15 (body) and 16 (head) of the boss.
void UpdateBossPart(World& w, WorldPort& out, int32_t slot);

// The phase change of a destroyed part; the body's destruction brings the finale.
void DestroyBossPart(World& w, WorldPort& out, int32_t slot);
