#include "world/aim_angle.h"

#include <cmath>

int32_t AimAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double dx = (static_cast<double>(x1) - x2) / 2;
  double dy = (static_cast<double>(y1) - y2) / 2;
  const bool below = dy < 0;
  // A level target would divide by zero; a tiny step keeps the arctangent at
  // nearly 90 degrees, which rounds onto the exact horizontal.
  if (dy == 0) dy = 0.001;
  double a = std::atan(dx / dy) / 0.0174532925194444;
  if (a < 0) a += 360;
  if (below) a += 180;
  const int32_t heading = static_cast<int32_t>(std::nearbyint(a + 90)) % 360;
  return heading < 0 ? heading + 360 : heading;
}
