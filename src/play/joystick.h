#pragma once

#include <cstdint>

struct Game;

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

// Reads stick n into the outputs, which start as x 65537, y 32000 and
// buttons 255 and keep those values when no stick answers (or the game has
// no joystick at all).
void PollJoystick(Game& g, int n, int32_t& x, int32_t& y, int32_t& buttons);

// Start on the first controller acts as the S key (pause and resume) while
// the joystick is on during a play. Called after the message queue is pumped.
void PollStartButton(Game& g);
