/*
 * Supplies stick readings with neutral defaults and feeds the start button through the form's key
 * handlers, so it follows the same pause logic as the keyboard.
 */
#include "play/joystick.h"

#include "game/game.h"
#include "play/key_handlers.h"
#include "ports/virtual_keys.h"

void PollJoystick(Game& g, int n, int32_t& x, int32_t& y, int32_t& buttons) {
  x = kNoStickX;
  y = 32000;
  buttons = 255;
  if (!g.joystick) return;
  // Read into locals, so a failed read cannot disturb the defaults.
  int32_t readX = 0, readY = 0, readButtons = 0;
  if (!g.joystick->ReadStick(n, readX, readY, readButtons)) return;
  x = readX;
  y = readY;
  buttons = readButtons;
}

void PollStartButton(Game& g) {
  if (!g.joystick || g.s.JoystickEnabled != 1 || g.s.PlayRunning != 1) return;
  if (!g.joystick->TakeStartPress(1)) return;
  int key = kVkS;
  FormKeyDown(g, key, kNoShift);
  key = kVkS;
  FormKeyUp(g, key, kNoShift);
}
