#include "world/polar_tables.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"
#include "world/world_port.h"

namespace {

// The circle constant the tables were always built with; it is a little short
// of pi, and every entry's rounding depends on it.
constexpr long double kTablePi = 3.14159L;

// Nearest integer to the single-precision value of a product, ties to even.
int32_t RoundSingle(long double product) {
  const float single = static_cast<float>(product);
  return static_cast<int32_t>(std::nearbyint(single));
}

int32_t AngleRow(int32_t angle) {
  const int32_t row = angle % 360;
  return row < 0 ? row + 360 : row;
}

int32_t RadiusColumn(int32_t radius) {
  return std::clamp(radius, 0, kPolarRadii - 1);
}

}  // namespace

void BuildPolarTables(World& w) {
  // One sine and cosine per angle: the long double ones are slow, and the
  // products come out the same.
  for (int a = 0; a < kPolarAngles; ++a) {
    const long double turn = (a + 90) * kTablePi / 180;
    const long double sine = std::sin(turn), cosine = std::cos(turn);
    for (int r = 0; r < kPolarRadii; ++r) {
      w.polar.PolarX[a][r] = RoundSingle(r * sine);
      w.polar.PolarY[a][r] = RoundSingle(cosine * r);
    }
  }
}

int32_t PolarX(const World& w, int32_t angle, int32_t radius) {
  return w.polar.PolarX[AngleRow(angle)][RadiusColumn(radius)];
}

int32_t PolarY(const World& w, int32_t angle, int32_t radius) {
  return w.polar.PolarY[AngleRow(angle)][RadiusColumn(radius)];
}

void PolarStep(const World& w, int32_t angle, int32_t speed, int32_t& x, int32_t& y) {
  x += PolarX(w, angle, speed);
  y += PolarY(w, angle, speed);
}
