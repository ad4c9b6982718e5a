#pragma once

#include <cstdint>

// A game controller as the input step reads it. Positions are scaled to
// 0..65535 with 32768 in the middle; any pressed button sets a bit.
class Joystick {
 public:
  virtual ~Joystick() = default;
  // Reads stick n (1 is the first). False when that stick does not answer;
  // the outputs are then left as they were.
  virtual bool ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) = 0;
  // True once for each press of stick n's Start button, on controllers that have one.
  virtual bool TakeStartPress(int) { return false; }
};

// A stick that does not answer reads as this x, above the largest real reading.
constexpr int32_t kNoStickX = 65537;
