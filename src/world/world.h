#pragma once

#include <array>
#include <cstdint>

#include "world/boss_state.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/player_shots.h"
#include "world/polar_tables.h"
#include "world/random.h"
#include "world/sparks.h"
#include "world/stage_script.h"

// What the world keeps from pass to pass and from play to play.
struct WorldKeeps {
  RandomGenerator random;  // never reseeded
  PolarTables polar;       // built again at every play start
  StageScript script;      // read once at start-up
  // A pass only switches the sparks off: a slot keeps what it last carried,
  // and the warp particles set only their position, heading and speed.
  SparkTable sparks;
  // The boss head's charge motes grow from the radii the last play left.
  std::array<int32_t, kChargeMotes + 1> MoteRadius{};
};

// What every pass starts afresh: the pass reset assigns a new one.
struct WorldPass {
  EnemyTable enemies;
  ShotTables shots;
  EnemyShotTable enemyShots;
  BossState boss;
  ScriptProgress progress;

  // The values the world shares with the play around it.
  int32_t Score = 0;           // still read after the play (record entry)
  int32_t Phase = 0;           // 0 until the boss head falls, 4 and 5 at the end
  int32_t CraftHit = 0;        // set by the boss's contact, read by the craft's hit test
  int32_t LiveEnemyCount = 0;  // enemies alive in the table
  int32_t FireCooldown = 0;
  int32_t FireHeld = 0;
};

// Everything the world owns. World routines take it with a WorldPort for what
// they ask of the outside; every field is reached by its own name.
struct World : WorldKeeps, WorldPass {};

// The pass reset's renewal of the world: every pass part at its start value.
void StartWorldPass(World& w);

inline int32_t RandomBelow(World& w, int32_t n) {
  return w.random.Below(n);
}
