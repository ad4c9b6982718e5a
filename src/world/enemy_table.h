#pragma once

#include <array>
#include <cstdint>

struct World;
class WorldPort;

constexpr int kEnemySlots = 100;
constexpr int kChainFirstSlot = 35;       // chain segments never take slots 1..34
constexpr int kFormationFirstSlot = 60;   // escort group and boss parts keep to 60..100
constexpr int32_t kEnemyDestroyed = 99;   // State of an enemy whose blast is running
constexpr int32_t kEnemyAliveBelow = 90;  // any smaller State is drawn, dangerous and hittable

// One enemy; positions are quarter pixels (drawn at X div 4, Y div 4). What the
// kind-specific fields hold is up to each kind.
struct Enemy {
  int32_t X = -100, Y = -100;
  int32_t Kind = 0;  // 0: the slot is free
  int32_t Angle = 0;
  int32_t Frame = 0;
  int32_t State = 0;
  int32_t Flag = 0;
  int32_t Scatter = 0;
  int32_t Speed = 0;
  int32_t VX = 0, VY = 0;
  int32_t Age = 0;
  int32_t Timer = 0, Timer2 = 0;
  int32_t Counter = 0;
  int32_t Link = 0;  // once destroyed: the blast frame 0..5
  int32_t Mode = 0;
};

struct EnemyTable {
  std::array<Enemy, kEnemySlots + 1> Slot{};  // slot 0 unused
  // The counted cell of this slot's hit test was the active boss part's weak
  // cell; cleared for every slot before its behaviour runs.
  int32_t WeakPointHit = 0;
};

// Every spawn adds one to the world's LiveEnemyCount and every removal
// takes one off: the stage is clear after the boss when it is 0.

// Fills the first free slot of the kind's range (x, y in pixels) and returns
// it, or 0 when the range is full.
int32_t SpawnEnemy(World& w, int32_t kind, int32_t x, int32_t y, int32_t angle, int32_t speed,
                   int32_t state, int32_t timer, int32_t timer2, int32_t counter, int32_t link,
                   int32_t mode);

// Frees an occupied slot; a free slot or a number outside 1..100 is left alone.
void RemoveEnemy(World& w, int32_t slot);

// True for a slot number 1..100.
inline bool IsEnemySlot(int32_t slot) {
  return slot >= 1 && slot <= kEnemySlots;
}
