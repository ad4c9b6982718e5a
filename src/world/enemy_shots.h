#pragma once

#include <array>
#include <cstdint>

struct World;
class WorldPort;

constexpr int kEnemyShotSlots = 50;
// The pass reset clears entries 1..100, so the table holds that many.
constexpr int kEnemyShotEntries = 100;
constexpr int32_t kEnemyShotBeam = 6;

struct EnemyShot {
  int32_t X = 0, Y = 0;  // quarter pixels, top left of the sprite
  int32_t Active = 0;
  int32_t Angle = 0;
  int32_t Frame = 0;
  int32_t Type = 0;  // 1 small; 2, 3, 4 kind 1's fan; 5 large; 6 beam
  int32_t Speed = 0;
  int32_t Age = 0;
  int32_t StartX = 0;  // X when fired: the beam's tail end
};

struct EnemyShotTable {
  std::array<EnemyShot, kEnemyShotEntries + 1> Slot{};  // slot 0 unused
};

// Takes the first free slot 1..50; x, y in quarter pixels. A request at or
// left of the left edge, above the top or in the bottom ten pixels is refused.
void FireEnemyShot(World& w, WorldPort& out, int32_t active, int32_t x, int32_t y, int32_t angle,
                   int32_t speed, int32_t type);

// Moves, draws and marks every enemy shot; shots leaving a margin around the
// field are freed.
void UpdateEnemyShots(World& w, WorldPort& out);

// The pass reset: entries 1..100 freed.
void ClearEnemyShots(World& w);
