#pragma once

#include <cstdint>

struct World;
class WorldPort;

// The per-frame behaviour of one enemy kind: move, draw, mark danger, fire.
// Each runs first in its slot's turn of UpdateEnemies.
using EnemyBehaviour = void (*)(World& w, WorldPort& out, int32_t slot);

void UpdateCircler(World& w, WorldPort& out, int32_t slot);  // kind 1
void UpdateCrosser(World& w, WorldPort& out, int32_t slot);  // kind 2
void UpdateArcer(World& w, WorldPort& out, int32_t slot);    // kind 3
void UpdateSpinner(World& w, WorldPort& out, int32_t slot);  // kind 4, also the boss's debris
void UpdateChain(World& w, WorldPort& out, int32_t slot);    // kind 5
void UpdateGunship(World& w, WorldPort& out, int32_t slot);  // kind 6
void UpdateBouncer(World& w, WorldPort& out, int32_t slot);  // kind 7
void UpdateSprayer(World& w, WorldPort& out, int32_t slot);  // kind 8
void UpdateHomer(World& w, WorldPort& out, int32_t slot);    // kind 9
void UpdateRunner(World& w, WorldPort& out, int32_t slot);   // kind 10

// The behaviour of a kind, or null for a free slot or a kind without one.
EnemyBehaviour BehaviourOf(int32_t kind);
