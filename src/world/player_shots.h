#pragma once

#include <array>
#include <cstdint>

#include "world/cell_grid.h"

struct World;
class WorldPort;

constexpr int kShotSlots = 15;
constexpr int kStraightShotSlots = 5;  // 6..15 hold the practice-mode diagonal shots
constexpr int32_t kShotNormal = 1;
constexpr int32_t kShotCharged = 2;

struct PlayerShot {
  int32_t X = 0, Y = 0;    // pixels
  int32_t DX = 0, DY = 0;  // pixels per frame
  int32_t Type = 0;        // 0 free, 1 normal, 2 charged
  int32_t Age = 0;
};

// The craft's shots and the two hit grids. Shots write their slot numbers into
// ShotGrid for the enemies to read; enemies and enemy shots write 1 into
// DangerGrid for the craft to read.
struct ShotTables {
  std::array<PlayerShot, kShotSlots + 1> ShotTable{};  // slot 0 unused
  CellGrid ShotGrid;
  CellGrid DangerGrid;
};

// Fires a straight shot of type 1 (normal) or 2 (charged) from the craft, plus
// the two diagonal shots in practice mode; nothing while fire is still held
// or cooling down, or when slots 1..5 are all busy.
void FireShot(World& w, WorldPort& out, int32_t type);

// Moves, stamps and draws every shot; runs before the enemies are updated.
void UpdateShots(World& w, WorldPort& out);

// The per-frame clearing of the band of cells that covers the screen.
void ClearGrids(World& w);

// Level 1..4: the sparkle of a building charge; level 5: the charged shot's body.
void DrawCharge(WorldPort& out, int32_t x, int32_t y, int32_t level);
