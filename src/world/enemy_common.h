#pragma once

#include <array>
#include <cstdint>

#include "display/display.h"
#include "world/enemy_table.h"

struct World;
class WorldPort;

// Terms every enemy behaviour shares. Positions of an enemy are quarter
// pixels; "pixel" values below are X div 4 and Y div 4.

inline bool Alive(const Enemy& e) {
  return e.State < kEnemyAliveBelow;
}
inline int32_t PixelX(const Enemy& e) {
  return e.X / 4;
}
inline int32_t PixelY(const Enemy& e) {
  return e.Y / 4;
}
// Danger marks and firing wait until the enemy has come in from the right.
inline bool OnScreen(const Enemy& e) {
  return e.X < 2560;
}

// Cell number of row r, column c relative to the enemy's own cell
// (X div 32, Y div 32).
int64_t EnemyCell(const Enemy& e, int32_t row, int32_t column);

// Writes 1 into DangerGrid at a cell relative to the enemy.
void MarkDanger(World& w, const Enemy& e, int32_t row, int32_t column);
// Rows 0 and 1 (Stamp2) or 0..2 (Stamp3) of column 0.
void Stamp2(World& w, const Enemy& e);
void Stamp3(World& w, const Enemy& e);

// A sprite of sheet 5, colour-keyed, at the enemy's pixel position plus (dx, dy).
void DrawEnemy(WorldPort& out, const Enemy& e, int32_t dx, int32_t dy, const SheetRect& picture);

// The glow of an opening mouth on sheet 5: three growing frames, then two
// that alternate.
inline constexpr std::array<SheetRect, 5> kGlowFrames{{
    {246, 230, 265, 247},
    {244, 194, 270, 218},
    {274, 196, 308, 228},
    {133, 196, 184, 245},
    {187, 196, 238, 245},
}};

// Heading from the enemy toward the craft.
int32_t Aim(const WorldPort& out, const Enemy& e);
// The common shot at the craft: small, speed 50, from 10 pixels below the enemy.
void FireAimedShot(World& w, WorldPort& out, const Enemy& e);
// Moves the enemy one step along its own heading at its own speed.
void StepAlongHeading(const World& w, Enemy& e);
