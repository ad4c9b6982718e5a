#pragma once

#include <cstdint>

#include "world/enemy_table.h"
#include "world/player_shots.h"

struct World;
class WorldPort;

// The hit test of one enemy against this frame's ShotGrid: 0 when no shot
// counts, the number v of the shot that counts, or -v for a normal shot that
// struck kind 7's front.
int32_t TestEnemyHit(World& w, int32_t slot);

// What a hit does: destroys the enemy, knocks it down, or bends the shot away.
void ResolveEnemyHit(World& w, WorldPort& out, int32_t slot, int32_t hit);
