/*
 * Polls one stick at a time through SDL and turns its state into axis values of 0 to 65535 and a
 * button mask. Both public reads go through Open, which refreshes SDL's state and reopens the
 * device when it was unplugged or another number is asked for. An open device is either a
 * controller with its underlying joystick or a plain joystick alone, and a null controller_ tells
 * them apart. Close forgets the handles and the remembered buttons together.
 */
#include "platform/sdl_joystick.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "ports/user_folder.h"

namespace {

// Button bits stay below the sign bit, so a pressed button never reads as a negative mask.
constexpr int kMaxButtons = 31;
constexpr int32_t kLowEnd = 0;
constexpr int32_t kHighEnd = 65535;
constexpr int32_t kCentre = 32768;

void LoadMappingFile(const std::string& path) {
  // The error_code overload makes a failed lookup count as no file instead of throwing.
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) {
    std::fprintf(stderr, "tessara: %s cannot be used (%s); its mappings are left out\n",
                 path.c_str(), SDL_GetError());
  } else if (added == 0 && std::filesystem::file_size(path, error) > 0) {
    std::fprintf(stderr, "tessara: %s holds no controller mapping SDL can use\n", path.c_str());
  }
}

// A pressed direction wins over its axis: the pad's ends of the range.
void Direction(int32_t& value, bool low, bool high) {
  // With both directions held the high end wins, as it is written last.
  if (low) value = kLowEnd;
  if (high) value = kHighEnd;
}

}  // namespace

int32_t ScaleAxis(int16_t value) {
  // Widened before adding, so 32767 gives 65535 and -32768 gives 0.
  return int32_t{value} + 32768;
}

std::string UserMappingFile() {
  const std::string folder = UserDataDir();
  return folder.empty() ? std::string() : folder + "/gamecontrollerdb.txt";
}

SdlJoystick::SdlJoystick(const std::string& mappingFile) {
  // The game handles its own signals; SDL must not install handlers for it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL_GAMECONTROLLERCONFIG is read by SDL itself as the subsystem starts.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) return;
  // Nobody drains SDL's event queue: the game polls the controller state instead.
  SDL_JoystickEventState(SDL_IGNORE);
  SDL_GameControllerEventState(SDL_IGNORE);
  LoadMappingFile(mappingFile);
}

SdlJoystick::~SdlJoystick() {
  Close();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlJoystick::Close() {
  // SDL_GameControllerClose also closes the joystick beneath it, so stick_ is closed by itself
  // only when no controller owns it.
  if (controller_) {
    SDL_GameControllerClose(controller_);
  } else if (stick_) {
    SDL_JoystickClose(stick_);
  }
  controller_ = nullptr;
  stick_ = nullptr;
  stickNumber_ = 0;
  buttonsHeld_ = 0;
}

bool SdlJoystick::Open(int n) {
  // With SDL's events ignored the state has to be refreshed by hand, before the attachment check
  // and the reads that follow.
  SDL_JoystickUpdate();
  if (stick_ && stickNumber_ == n && SDL_JoystickGetAttached(stick_)) return true;
  // Unplugged, or another stick asked for: start again from the device list.
  Close();
  if (n < 1 || n > SDL_NumJoysticks()) return false;
  if (SDL_IsGameController(n - 1)) {
    controller_ = SDL_GameControllerOpen(n - 1);
    // stick_ is borrowed from the controller here; it stays null when opening failed, which makes
    // Open return false.
    if (controller_) stick_ = SDL_GameControllerGetJoystick(controller_);
  } else {
    stick_ = SDL_JoystickOpen(n - 1);
  }
  if (stick_) stickNumber_ = n;
  return stick_ != nullptr;
}

void SdlJoystick::ReadController(int32_t& x, int32_t& y, int32_t& buttons) const {
  auto held = [this](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller_, button) == 1;
  };
  x = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
  y = ScaleAxis(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
  Direction(x, held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
  Direction(y, held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  buttons = 0;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX && button < kMaxButtons; ++button) {
    // A button keeps its own bit: with a mask of 0xF, button 2 gives 4 and button 5 gives nothing.
    const bool fires = (fireButtons_ >> button) & 1;
    if (fires && held(static_cast<SDL_GameControllerButton>(button)))
      buttons |= int32_t{1} << button;
  }
}

void SdlJoystick::ReadPlainStick(int32_t& x, int32_t& y, int32_t& buttons) const {
  x = ScaleAxis(SDL_JoystickGetAxis(stick_, 0));
  y = ScaleAxis(SDL_JoystickGetAxis(stick_, 1));
  if (SDL_JoystickNumHats(stick_) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(stick_, 0);
    Direction(x, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT);
    Direction(y, hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
  }
  buttons = 0;
  const int count = SDL_JoystickNumButtons(stick_);
  for (int i = 0; i < count && i < kMaxButtons; ++i) {
    if (SDL_JoystickGetButton(stick_, i)) buttons |= int32_t{1} << i;
  }
}

bool SdlJoystick::ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) {
  if (!started_) return false;
  if (!Open(n)) {
    x = y = kCentre;
    buttons = 0;
    return true;
  }
  if (controller_) {
    ReadController(x, y, buttons);
  } else {
    ReadPlainStick(x, y, buttons);
  }
  return true;
}

uint32_t SdlJoystick::TakeButtonPresses(int n) {
  // A plain stick has no controller_, so its buttons show up only through ReadStick.
  if (!started_ || !Open(n) || !controller_) return 0;
  uint32_t held = 0;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX && button < kMaxButtons; ++button) {
    const auto which = static_cast<SDL_GameControllerButton>(button);
    if (SDL_GameControllerGetButton(controller_, which) == 1) held |= uint32_t{1} << button;
  }
  // Only buttons newly down count: held 6 after 2 gives 4, and the next call gives 0 while they
  // stay down. Close clears buttonsHeld_, so a button still held after a reopening counts again.
  const uint32_t pressed = held & ~buttonsHeld_;
  buttonsHeld_ = held;
  return pressed;
}
