#pragma once

#include <cstdint>

#include "ports/joystick.h"

struct Game;

// Reads stick n into the outputs, which start as x 65537, y 32000 and
// buttons 255 and keep those values when no stick answers (or the game has
// no joystick at all).
void PollJoystick(Game& g, int n, int32_t& x, int32_t& y, int32_t& buttons);

// The first controller's pause, stop and restart buttons (Start pauses
// unless the player chose otherwise) act as the S, Escape and Enter keys
// while the joystick is on during a play. Called after the message queue is
// pumped.
void PollPadButtons(Game& g);
