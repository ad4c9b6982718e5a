#pragma once

#include <SDL.h>

#include "play/joystick.h"

// Game controllers through SDL's joystick subsystem alone (no window, no SDL
// signal handlers). Stick n is SDL's device n - 1; it is opened on first use
// and opened again after it was unplugged and plugged back in.
class SdlJoystick : public Joystick {
 public:
  SdlJoystick();
  ~SdlJoystick() override;
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // False when SDL's joystick subsystem could not be started; every read then fails.
  bool Started() const { return started_; }

  bool ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) override;

 private:
  SDL_Joystick* OpenStick(int n);
  void CloseStick();

  bool started_ = false;
  SDL_Joystick* stick_ = nullptr;
  int stickNumber_ = 0;
};

// An SDL axis reading (-32768..32767) on the 0..65535 scale, 32768 in the middle.
int32_t ScaleAxis(Sint16 value);
