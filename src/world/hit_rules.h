#pragma once

#include <cstdint>

#include "world/enemy_table.h"
#include "world/player_shots.h"

struct World;
class WorldPort;

// Pieces shared by the hit rules of every kind.

// The number of the shot in a cell if that shot is still flying, else 0.
int32_t CountedShot(const World& w, int64_t cell);
// Examines rows first..last of a column relative to the enemy's cell; the
// last counted cell sets hit.
void ScanColumn(const World& w, const Enemy& e, int32_t column, int32_t first, int32_t last,
                int32_t& hit);
// An armoured enemy turns a shot away: 10 pixels a frame right, and up when
// the shot is above the enemy's pixel y plus d, else down.
void DeflectShot(WorldPort& out, const Enemy& e, PlayerShot& shot, int32_t d);
// One point, and the blast starts at its first frame.
void MarkDestroyed(World& w, Enemy& e);
// The two bursts and the heavy blast sound of an armoured enemy's destruction.
void ThrowArmourBlast(World& w, WorldPort& out, const Enemy& e, const PlayerShot& shot);
