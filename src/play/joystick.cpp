/*
 * Turns controller state into values and key presses that the play code already handles. The stick
 * poll sets fallback outputs first and replaces them after a successful read. The button poll
 * sends new presses straight to the form key handlers, past the keyboard mapping, as a down and an
 * up.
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
  g.joystick->SetFireButtons(g.controls.ButtonMask(Action::Fire) |
                             g.controls.ButtonMask(Action::Charge));
  int32_t readX = 0, readY = 0, readButtons = 0;
  if (!g.joystick->ReadStick(n, readX, readY, readButtons)) return;
  x = readX;
  y = readY;
  buttons = readButtons;
}

void PollPadButtons(Game& g) {
  if (!g.joystick || g.s.JoystickEnabled != 1 || g.s.PlayRunning != 1) return;
  const uint32_t pressed = g.joystick->TakeButtonPresses(1);
  if (pressed == 0) return;
  const struct {
    Action action;
    int key;
  } presses[] = {{Action::Pause, kVkS}, {Action::Stop, kVkEscape}, {Action::Restart, kVkReturn}};
  for (const auto& press : presses) {
    if ((pressed & g.controls.ButtonMask(press.action)) == 0) continue;
    int key = press.key;
    FormKeyDown(g, key, kNoShift);
    // FormKeyDown may rewrite the code it is given, so the release starts from the table's code
    // again.
    key = press.key;
    FormKeyUp(g, key, kNoShift);
  }
}
