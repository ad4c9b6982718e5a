#include "platform/sdl_joystick.h"

namespace {

// Button bits stay below the sign bit, so a pressed button never reads as a negative mask.
constexpr int kMaxButtons = 31;

}  // namespace

int32_t ScaleAxis(Sint16 value) {
  return int32_t{value} + 32768;
}

SdlJoystick::SdlJoystick() {
  // The game handles its own signals; SDL must not install handlers for it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  // Nobody drains SDL's event queue: the game polls the stick state instead.
  if (started_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoystick::~SdlJoystick() {
  CloseStick();
  if (started_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlJoystick::CloseStick() {
  if (stick_) SDL_JoystickClose(stick_);
  stick_ = nullptr;
  stickNumber_ = 0;
}

SDL_Joystick* SdlJoystick::OpenStick(int n) {
  if (stick_ && stickNumber_ == n && SDL_JoystickGetAttached(stick_)) return stick_;
  // Unplugged, or another stick asked for: start again from the device list.
  CloseStick();
  if (n < 1 || n > SDL_NumJoysticks()) return nullptr;
  stick_ = SDL_JoystickOpen(n - 1);
  if (stick_) stickNumber_ = n;
  return stick_;
}

bool SdlJoystick::ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) {
  if (!started_) return false;
  SDL_JoystickUpdate();
  SDL_Joystick* stick = OpenStick(n);
  if (!stick) return false;
  x = ScaleAxis(SDL_JoystickGetAxis(stick, 0));
  y = ScaleAxis(SDL_JoystickGetAxis(stick, 1));
  int32_t bits = 0;
  const int count = SDL_JoystickNumButtons(stick);
  for (int i = 0; i < count && i < kMaxButtons; ++i) {
    if (SDL_JoystickGetButton(stick, i)) bits |= int32_t{1} << i;
  }
  buttons = bits;
  return true;
}
