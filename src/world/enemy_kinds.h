#pragma once

#include <cstdint>

struct Game;

// The per-frame behaviour of one enemy kind: move, draw, mark danger, fire.
// Each runs first in its slot's turn of UpdateEnemies.
using EnemyBehaviour = void (*)(Game& g, int32_t slot);

void UpdateCircler(Game& g, int32_t slot);  // kind 1
void UpdateCrosser(Game& g, int32_t slot);  // kind 2
void UpdateArcer(Game& g, int32_t slot);    // kind 3
void UpdateSpinner(Game& g, int32_t slot);  // kind 4, also the boss's debris
void UpdateChain(Game& g, int32_t slot);    // kind 5
void UpdateGunship(Game& g, int32_t slot);  // kind 6
void UpdateBouncer(Game& g, int32_t slot);  // kind 7
void UpdateSprayer(Game& g, int32_t slot);  // kind 8
void UpdateHomer(Game& g, int32_t slot);    // kind 9
void UpdateRunner(Game& g, int32_t slot);   // kind 10

// The behaviour of a kind, or null for a free slot or a kind without one.
EnemyBehaviour BehaviourOf(int32_t kind);
