#pragma once

#include <array>
#include <cstdint>

struct World;
class WorldPort;

constexpr int kSparkSlots = 100;
constexpr int kWarpParticles = 50;  // slots 1..50 carry the opening's warp particles

struct Spark {
  int32_t X = 0, Y = 0;  // pixels
  int32_t On = 0;
  int32_t Angle = 0;  // degrees
  int32_t Speed = 0;  // pixels per frame, as a radius of the polar tables
  int32_t Life = 0;   // frames left (bursts only)
  int32_t Type = 0;   // burst shape 1..4
};

struct SparkTable {
  std::array<Spark, kSparkSlots + 1> Slot{};  // slot 0 unused
};

// Type 0 starts the 50 warp particles at the screen centre (x, y and count
// unused); types 1..4 throw a burst of count sparks from (x, y); any other
// type does nothing.
void SpawnSparks(World& w, int32_t x, int32_t y, int32_t count, int32_t type);

// Mode -1 advances the warp particles, mode 0 advances and draws them,
// mode 1 advances and draws the burst sparks of all 100 slots.
void UpdateSparks(World& w, WorldPort& out, int32_t mode);

// The pass reset: every slot switched off.
void ClearSparks(World& w);
