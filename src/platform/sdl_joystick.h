#pragma once

#include <cstdint>
#include <string>

#include "ports/joystick.h"

// SDL's handles, declared as its headers declare them; only the .cpp sees SDL.
typedef struct _SDL_Joystick SDL_Joystick;
typedef struct _SDL_GameController SDL_GameController;

// Controllers through SDL's game-controller layer (no window, no SDL signal
// handlers). Stick n is SDL's device n - 1. A device SDL has a mapping for
// (its built-in database, SDL_GAMECONTROLLERCONFIG, or the mapping file given
// at construction) is read as a game controller: direction pad and left
// stick move, the fire buttons (the four face buttons unless told otherwise)
// fire, presses of every button are told apart. Any other
// device is a plain joystick: axes 0 and 1, its first hat, every button.
// Devices are opened on first use and again after being plugged back in.
// While SDL runs the stick always answers: with no device plugged in it reads
// centred with nothing pressed, so a controller plugged in later works at once
// and one pulled out leaves nothing held.
class SdlJoystick : public Joystick {
 public:
  // `mappingFile` is read when it exists; a file SDL cannot use is told
  // about on standard error and left out.
  explicit SdlJoystick(const std::string& mappingFile = {});
  ~SdlJoystick() override;
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // False when SDL's controller subsystem could not be started; every read then fails.
  bool Started() const { return started_; }

  bool ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) override;
  void SetFireButtons(uint32_t mask) override { fireButtons_ = mask; }
  uint32_t TakeButtonPresses(int n) override;

 private:
  bool Open(int n);
  void Close();
  void ReadController(int32_t& x, int32_t& y, int32_t& buttons) const;
  void ReadPlainStick(int32_t& x, int32_t& y, int32_t& buttons) const;

  bool started_ = false;
  SDL_Joystick* stick_ = nullptr;
  SDL_GameController* controller_ = nullptr;
  int stickNumber_ = 0;
  uint32_t buttonsHeld_ = 0;
  uint32_t fireButtons_ = 0xF;  // the four face buttons
};

// An SDL axis reading (-32768..32767) on the 0..65535 scale, 32768 in the middle.
int32_t ScaleAxis(int16_t value);

// "gamecontrollerdb.txt" in the per-user folder.
std::string UserMappingFile();
