#pragma once

#include <cstdint>

// Heading in whole degrees 0..359 from the mover (x1, y1) toward the target
// (x2, y2), pixels, in the convention of the polar tables.
int32_t AimAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
