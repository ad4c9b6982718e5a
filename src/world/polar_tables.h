#pragma once

#include <array>
#include <cstdint>

struct World;
class WorldPort;

constexpr int kPolarAngles = 366;  // 0..365; the rows past 359 repeat 0..5
constexpr int kPolarRadii = 101;   // 0..100

using PolarRow = std::array<int32_t, kPolarRadii>;

// Integer steps along a heading: PolarX[a][r] is about r*cos(a), PolarY[a][r]
// about -r*sin(a) (90 degrees points up the screen). Every move of the world
// looks them up instead of calling a trigonometric function.
struct PolarTables {
  std::array<PolarRow, kPolarAngles> PolarX{};
  std::array<PolarRow, kPolarAngles> PolarY{};
};

// Fills both tables; run once at every play start before anything moves.
void BuildPolarTables(World& w);

// Table lookups that never leave the tables: the heading is brought into
// 0..359 (negative headings too) and the radius is held within 0..100.
int32_t PolarX(const World& w, int32_t angle, int32_t radius);
int32_t PolarY(const World& w, int32_t angle, int32_t radius);

// The common move: x and y step once along the heading at the given speed.
void PolarStep(const World& w, int32_t angle, int32_t speed, int32_t& x, int32_t& y);
