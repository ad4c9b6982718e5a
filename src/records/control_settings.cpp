/*
 * Turns ini values into key and button bindings and back. ReadControlSettings starts from the
 * defaults, lets each usable list replace that of its action, then tests the finished mapping as a
 * whole and puts the default bindings back if two of them clash. The two switches are read apart
 * from that and survive it. ControlValues writes under the same setting names that the reader
 * looks up. An action's number indexes the name table and both code arrays, so all of them depend
 * on the order of the enum.
 */
#include "records/control_settings.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "ports/virtual_keys.h"
#include "records/key_names.h"
#include "records/text_util.h"

namespace {

constexpr size_t kMostPerAction = 2;
constexpr int kVkF11 = kVkF1 + 10;
constexpr int kVkF12 = kVkF1 + 11;

// These words also form the ini keys, after "Key" or "Pad": a changed word makes the reader miss
// that setting in files already stored.
const char* const kActionNames[kActionCount] = {"Up",     "Down",  "Left", "Right",  "Fire",
                                                "Charge", "Pause", "Stop", "Restart"};

// SDL's game-controller button names, in the order of SDL's button numbers.
const char* const kButtonNames[] = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "guide",
                                    "start",
                                    "leftstick",
                                    "rightstick",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpup",
                                    "dpdown",
                                    "dpleft",
                                    "dpright",
                                    "misc1",
                                    "paddle1",
                                    "paddle2",
                                    "paddle3",
                                    "paddle4",
                                    "touchpad"};
constexpr int kButtonCount = sizeof(kButtonNames) / sizeof(kButtonNames[0]);

// The keys the game's own chords and single-letter commands use, and what they do.
struct OwnKey {
  int key;
  // Ends the message "the game's own key for ...".
  const char* use;
};
constexpr OwnKey kOwnKeys[] = {
    {kVkE, "Ctrl+E (stop) and the colour chart's E"},
    {kVk1, "Shift+1 (emergency exit)"},
    {kVkC, "Shift+Ctrl+C (colour chart)"},
    {kVkS, "Shift+Ctrl+S (proof symbol box)"},
    {kVkT, "T (boss music)"},
    {kVkP, "Shift+Ctrl+P (skip the opening)"},
    {kVkH, "Shift+Ctrl+H (save the trace)"},
    {kVkM, "M and Shift+Ctrl+M (invincible)"},
    {kVkJ, "J (joystick on)"},
    {kVkQ, "the colour chart's Q"},
    {kVkW, "the colour chart's W"},
    {kVkAdd, "the colour chart's keypad +"},
    {kVkSubtract, "the colour chart's keypad -"},
    {kVkShift, "Shift (fire, and the chords)"},
    {kVkControl, "Ctrl (fire, and the chords)"},
    {kVkMenu, "Alt+Enter (full screen)"},
    {kVkF11, "F11 (full screen)"},
    {kVkF12, "F12 (screenshot)"},
};

size_t Index(Action a) {
  return static_cast<size_t>(a);
}

Action ActionAt(int i) {
  return static_cast<Action>(i);
}

// Holds only while the enum lists the controller actions last; the four directions come before
// Fire and take no button.
bool IsPadAction(Action a) {
  return Index(a) >= Index(kFirstPadAction);
}

// An empty text gives no words and a final comma adds none, but a gap between commas counts: "i,"
// gives one word, "i,,f" three.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, ',');) words.push_back(TrimBlanks(word));
  return words;
}

// The codes of one or two names, or nothing when a name is unknown.
// An empty list leaves a controller action without a button.
template <typename Parse>
std::optional<std::vector<int>> ParseList(const std::string& text, Parse parse, bool mayBeEmpty) {
  if (mayBeEmpty && TrimBlanks(text).empty()) return std::vector<int>{};
  const std::vector<std::string> words = SplitCommas(text);
  // An empty key list ends here, since only controller actions may be empty.
  if (words.empty() || words.size() > kMostPerAction) return std::nullopt;
  std::vector<int> codes;
  for (const std::string& word : words) {
    const std::optional<int> code = parse(word);
    if (!code) return std::nullopt;
    // A name given twice stays twice: "a,a" gives {0, 0}. SharedCode compares different actions
    // only, so that is no conflict.
    codes.push_back(*code);
  }
  return codes;
}

std::optional<int> ButtonCode(const std::string& word) {
  const int code = ParseButtonName(word);
  return code < 0 ? std::nullopt : std::optional<int>(code);
}

using ListParser = std::optional<std::vector<int>> (*)(const std::string&);

// `codes` comes in holding the default and is replaced whole or not at all: one unknown name of
// two drops both. A missing setting keeps the default without a warning.
void ReadList(const IniValues& values, const std::string& key, ListParser parse,
              std::vector<int>& codes) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  if (auto parsed = parse(found->second)) {
    codes = *parsed;
  } else {
    WarnIniValue(key, found->second, "one or two names are needed; the default is kept");
  }
}

std::string JoinNames(const std::vector<int>& codes, std::string (*name)(int)) {
  std::string text;
  for (int code : codes) text += (text.empty() ? "" : ",") + name(code);
  return text;
}

// Two actions that share one of their codes, named by `setting`.
std::string SharedCode(const std::array<std::vector<int>, kActionCount>& codes, int first,
                       std::string (*setting)(Action), std::string (*name)(int)) {
  // Starting b after a tests each pair once and names the earlier action first. With PadFire=x and
  // the default PadCharge of x and y, code 2 is in both lists: "PadFire and PadCharge both use x".
  for (int a = first; a < kActionCount; ++a) {
    for (int code : codes[static_cast<size_t>(a)]) {
      for (int b = a + 1; b < kActionCount; ++b) {
        const std::vector<int>& other = codes[static_cast<size_t>(b)];
        if (std::count(other.begin(), other.end(), code) > 0) {
          return setting(ActionAt(a)) + " and " + setting(ActionAt(b)) + " both use " + name(code);
        }
      }
    }
  }
  return {};
}

// The exception for S belongs to Pause alone: once Pause has moved to another key, Fire on S is
// still refused here.
std::string OwnKeyConflict(const ControlSettings& c) {
  for (int a = 0; a < kActionCount; ++a) {
    for (int key : c.Keys(ActionAt(a))) {
      // S stays the pause key by default, beside its chord.
      if (ActionAt(a) == Action::Pause && key == kVkS) continue;
      for (const OwnKey& own : kOwnKeys) {
        if (own.key == key) {
          return KeySetting(ActionAt(a)) + " uses " + KeyName(key) + ", the game's own key for " +
                 own.use;
        }
      }
    }
  }
  return {};
}

void ReadSwitches(const IniValues& values, ControlSettings& c) {
  const std::string autofire = IniValue(values, "Autofire", "0");
  if (autofire == "0" || autofire == "2" || autofire == "3" || autofire == "4") {
    // Whole strings were compared, so "1" and "03" are refused and a single digit is left: '3' -
    // '0' is 3. A refused value leaves the 0 that DefaultControls gave.
    c.Autofire = autofire[0] - '0';
  } else {
    WarnIniValue("Autofire", autofire, "0, 2, 3 or 4 is needed; autofire is off");
  }
  const std::string flashes = LowerAscii(IniValue(values, "ReduceFlashes", "off"));
  if (flashes == "on" || flashes == "off") {
    c.ReduceFlashes = flashes == "on";
  } else {
    WarnIniValue("ReduceFlashes", flashes, "on or off is needed; the flashes are as drawn");
  }
}

}  // namespace

uint32_t ControlSettings::ButtonMask(Action a) const {
  uint32_t mask = 0;
  // Fire's default buttons 0 and 1 give 1 | 2 = 3. Button numbers must stay below 32 for the
  // shift; the name table ends at 20.
  for (int button : Buttons(a)) mask |= uint32_t{1} << button;
  return mask;
}

// These bindings must themselves pass MappingConflict: ReadControlSettings falls back on them
// without a second test, and a clash among them would refuse even a file that changes nothing.
ControlSettings DefaultControls() {
  ControlSettings c;
  c.keys = {{{kVkUp, kVkNumpad8},
             {kVkDown, kVkNumpad2},
             {kVkLeft, kVkNumpad4},
             {kVkRight, kVkNumpad6},
             {kVkSpace, kVkZ},
             {kVkX},
             {kVkS},
             {kVkEscape},
             {kVkReturn}}};
  // Controller actions not set here, Stop and Restart, start without a button.
  c.buttons[Index(Action::Fire)] = {ParseButtonName("a"), ParseButtonName("b")};
  c.buttons[Index(Action::Charge)] = {ParseButtonName("x"), ParseButtonName("y")};
  c.buttons[Index(Action::Pause)] = {ParseButtonName("start")};
  return c;
}

std::string KeySetting(Action a) {
  return std::string("Key") + kActionNames[Index(a)];
}

std::string PadSetting(Action a) {
  return std::string("Pad") + kActionNames[Index(a)];
}

std::string ButtonName(int button) {
  return button >= 0 && button < kButtonCount ? kButtonNames[button] : "";
}

int ParseButtonName(const std::string& name) {
  const std::string lowered = LowerAscii(name);
  for (int i = 0; i < kButtonCount; ++i) {
    // The position in the table is the button's code, so reordering the names would change what
    // every binding means.
    if (lowered == kButtonNames[i]) return i;
  }
  return -1;
}

std::optional<std::vector<int>> ParseKeyList(const std::string& text) {
  return ParseList(text, ParseKeyName, false);
}

std::optional<std::vector<int>> ParseButtonList(const std::string& text) {
  return ParseList(text, ButtonCode, true);
}

std::string MappingConflict(const ControlSettings& controls) {
  // All three checks run before the first message found is returned, so a clash of keys hides one
  // of buttons until it is resolved.
  for (const std::string& conflict :
       {SharedCode(controls.keys, 0, KeySetting, KeyName), OwnKeyConflict(controls),
        SharedCode(controls.buttons, static_cast<int>(Index(kFirstPadAction)), PadSetting,
                   ButtonName)}) {
    if (!conflict.empty()) return conflict;
  }
  return {};
}

ControlSettings ReadControlSettings(const IniValues& values) {
  ControlSettings c = DefaultControls();
  for (int a = 0; a < kActionCount; ++a) {
    ReadList(values, KeySetting(ActionAt(a)), ParseKeyList, c.keys[Index(ActionAt(a))]);
    if (IsPadAction(ActionAt(a))) {
      ReadList(values, PadSetting(ActionAt(a)), ParseButtonList, c.buttons[Index(ActionAt(a))]);
    }
  }
  // Tested only after every list is read, so two actions may swap keys: Fire on X with Charge on Z
  // passes. Fire on X alone clashes with Charge's default X.
  if (const std::string conflict = MappingConflict(c); !conflict.empty()) {
    std::fprintf(stderr, "tessara: tessara.ini: %s; the default keys and buttons are kept\n",
                 conflict.c_str());
    // One clash resets every key and button, including those that were usable, because a partial
    // reset could clash again.
    const ControlSettings defaults = DefaultControls();
    c.keys = defaults.keys;
    c.buttons = defaults.buttons;
  }
  ReadSwitches(values, c);
  return c;
}

IniValues ControlValues(const ControlSettings& c) {
  IniValues values;
  for (int a = 0; a < kActionCount; ++a) {
    values[KeySetting(ActionAt(a))] = JoinNames(c.Keys(ActionAt(a)), KeyName);
    if (IsPadAction(ActionAt(a))) {
      // An action without buttons is stored as an empty value, which ParseButtonList reads as
      // none; leaving the setting out would bring the default buttons back.
      values[PadSetting(ActionAt(a))] = JoinNames(c.Buttons(ActionAt(a)), ButtonName);
    }
  }
  values["Autofire"] = std::to_string(c.Autofire);
  values["ReduceFlashes"] = c.ReduceFlashes ? "on" : "off";
  return values;
}
