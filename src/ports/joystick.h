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
  // The controller buttons (bit n for SDL's button n) that ReadStick reports
  // on controllers that name their buttons; a plain stick reports every one.
  virtual void SetFireButtons(uint32_t) {}
  // The buttons of stick n pressed since the last call (bit n for button n),
  // each once per press, on controllers that name their buttons.
  virtual uint32_t TakeButtonPresses(int) { return 0; }
};

// A stick that does not answer reads as this x, above the largest real reading.
constexpr int32_t kNoStickX = 65537;
