#include "play/joystick.h"

#include "play/game.h"

void PollJoystick(Game& g, int n, int32_t& x, int32_t& y, int32_t& buttons) {
  x = kNoStickX;
  y = 32000;
  buttons = 255;
  if (!g.joystick) return;
  int32_t readX = 0, readY = 0, readButtons = 0;
  if (!g.joystick->ReadStick(n, readX, readY, readButtons)) return;
  x = readX;
  y = readY;
  buttons = readButtons;
}
