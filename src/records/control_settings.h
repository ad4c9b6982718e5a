#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/ini_file.h"

// What the player does with the craft, and the keys and controller buttons
// that do it, from "tessara.ini":
//   KeyUp= KeyDown= KeyLeft= KeyRight= KeyFire= KeyCharge= KeyPause= KeyStop=
//   KeyRestart=   one or two key names, comma-separated (as key scripts name
//                 them: KeyUp=i, KeyFire=f,space)
//   PadFire= PadCharge= PadPause= PadStop= PadRestart=   one or two of SDL's
//                 game-controller button names (a, b, x, y, start, back, ...)
//   Autofire=0|2|3|4   0 off; else holding fire shoots every that many frames
//   ReduceFlashes=on|off
// Shift and Ctrl always fire as well: they are the modifiers of the game's
// chords and cannot be bound.
enum class Action { Up, Down, Left, Right, Fire, Charge, Pause, Stop, Restart };
constexpr int kActionCount = 9;
// The actions a controller button may take: Fire to Restart.
constexpr Action kFirstPadAction = Action::Fire;

struct ControlSettings {
  std::array<std::vector<int>, kActionCount> keys;     // virtual-key codes
  std::array<std::vector<int>, kActionCount> buttons;  // controller buttons
  int32_t Autofire = 0;
  bool ReduceFlashes = false;

  const std::vector<int>& Keys(Action a) const { return keys[static_cast<size_t>(a)]; }
  const std::vector<int>& Buttons(Action a) const { return buttons[static_cast<size_t>(a)]; }
  // The bit of each of the action's buttons (bit n for button n).
  uint32_t ButtonMask(Action a) const;
  bool operator==(const ControlSettings&) const = default;
};

// Today's keys and buttons: arrows and keypad 8 2 4 6, Space and Z fire, X
// charges (with autofire off both do what fire always did), S, Escape,
// Enter; the face buttons A and B fire, X and Y charge, Start pauses.
ControlSettings DefaultControls();

// The ini key of an action ("KeyUp", "PadFire") and its word in messages.
std::string KeySetting(Action a);
std::string PadSetting(Action a);

// SDL's name of controller button n ("a", "start") and back; empty or -1 when unknown.
std::string ButtonName(int button);
int ParseButtonName(const std::string& name);

// One or two key names, comma-separated; one or two button names, or none
// (empty). Nothing when a name is unknown or there are more than two.
std::optional<std::vector<int>> ParseKeyList(const std::string& text);
std::optional<std::vector<int>> ParseButtonList(const std::string& text);

// Reads the settings; an unusable value keeps its default with one line on
// standard error. A mapping that binds a key or button to two actions, or a
// key to one of the game's own chords and letters, is refused with a message
// naming both, and the default keys and buttons stay.
ControlSettings ReadControlSettings(const IniValues& values);

// Why the keys and buttons of `controls` cannot be used together, naming both
// sides; empty when they can.
std::string MappingConflict(const ControlSettings& controls);

// The ini values that store `controls`: every key, so a stored file says
// exactly what the player chose.
IniValues ControlValues(const ControlSettings& controls);
