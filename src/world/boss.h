#pragma once

#include <array>
#include <cstdint>

struct Game;

constexpr int kChargeMotes = 12;

// The anchor the three boss parts hang on, and the head's attack counters.
struct BossState {
  int32_t BossX = 0, BossY = 0;  // quarter pixels
  int32_t BossAngle = 0;         // degrees
  int32_t BossSpeed = 0;         // radius index
  int32_t BossVolley = 0;        // shots of the head's current volley, 0..3
  // The head's charge motes, entries 1..12; the radii are kept from play to play.
  std::array<int32_t, kChargeMotes + 1> MoteX{}, MoteY{}, MoteRadius{};
};

// Kinds 11, 12 and 13: the escort leader and the escorts flying with it.
void UpdateEscort(Game& g, int32_t slot);
// Kinds 14 (middle), 15 (body) and 16 (head) of the boss.
void UpdateBossPart(Game& g, int32_t slot);

// Cells of the part's weak point that count in this phase (none while it is
// not the active part); returns how many were written into cells.
int WeakCells(const Game& g, int32_t slot, std::array<int64_t, 3>& cells);

// A charged shot has counted on the active part's weak cell: the phase moves
// on, and the body's fall brings the finale. Called after the blast sparks.
void DestroyBossPart(Game& g, int32_t slot);
