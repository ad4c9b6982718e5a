/*
 * Checks how key, button, autofire and flash settings are read from ini values, what is printed on
 * stderr when they cannot be used, and that names and codes convert both ways. Most tests go
 * through Read, which returns the settings and the printed text together, so a case can check that
 * the right default stayed and that exactly the expected line was written. Two kinds of failure
 * are kept apart: a value that cannot be read, and readable values that clash.
 */
#include "records/control_settings.h"

#include <gtest/gtest.h>

#include "ports/virtual_keys.h"
#include "records/key_names.h"

namespace {

// The capture starts before the call and ends right after it, so errors holds only what this one
// reading printed and replaces what an earlier call left there.
ControlSettings Read(const IniValues& values, std::string& errors) {
  testing::internal::CaptureStderr();
  ControlSettings controls = ReadControlSettings(values);
  errors = testing::internal::GetCapturedStderr();
  return controls;
}

TEST(ControlSettingsTest, NoMappingGivesTodaysKeysAndButtons) {
  std::string errors;
  const ControlSettings controls = Read({}, errors);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(controls, DefaultControls());
  EXPECT_EQ(controls.Keys(Action::Fire), (std::vector<int>{kVkSpace, kVkZ}));
  EXPECT_EQ(controls.Keys(Action::Charge), (std::vector<int>{kVkX}));
  EXPECT_EQ(controls.Keys(Action::Left), (std::vector<int>{kVkLeft, kVkNumpad4}));
  // Bit n stands for button n: a and b are 0 and 1, which gives 0x3, and x and y are 2 and 3,
  // which gives 0xC.
  EXPECT_EQ(controls.ButtonMask(Action::Fire), 0x3u);      // a, b
  EXPECT_EQ(controls.ButtonMask(Action::Charge), 0xCu);    // x, y
  EXPECT_EQ(controls.ButtonMask(Action::Pause), 1u << 6);  // start
  EXPECT_EQ(controls.ButtonMask(Action::Stop), 0u);
  EXPECT_EQ(controls.Autofire, 0);
  EXPECT_FALSE(controls.ReduceFlashes);
}

TEST(ControlSettingsTest, ReadsOneOrTwoKeysAndButtonsPerAction) {
  std::string errors;
  // Upper case is accepted in names and values ("F", "On"). An empty PadPause is valid and leaves
  // the action without a button, while an empty key setting counts as damaged.
  const ControlSettings controls = Read({{"KeyUp", "i"},
                                         {"KeyFire", "F, space"},
                                         {"KeyPause", "o"},
                                         {"KeyRestart", "kp8"},
                                         {"KeyDown", "k"},
                                         {"PadFire", "rightshoulder"},
                                         {"PadStop", "back"},
                                         {"PadPause", ""},
                                         {"Autofire", "3"},
                                         {"ReduceFlashes", "On"}},
                                        errors);
  EXPECT_EQ(errors, "");
  // A letter key's code is its upper-case character, so "i" reads as 'I'.
  EXPECT_EQ(controls.Keys(Action::Up), (std::vector<int>{'I'}));
  EXPECT_EQ(controls.Keys(Action::Fire), (std::vector<int>{'F', kVkSpace}));
  EXPECT_EQ(controls.Keys(Action::Restart), (std::vector<int>{kVkNumpad8}));
  EXPECT_EQ(controls.ButtonMask(Action::Fire), 1u << 10);
  EXPECT_EQ(controls.ButtonMask(Action::Stop), 1u << 4);
  EXPECT_EQ(controls.ButtonMask(Action::Pause), 0u);
  EXPECT_EQ(controls.Autofire, 3);
  EXPECT_TRUE(controls.ReduceFlashes);
  // What is stored reads back as the same settings.
  EXPECT_EQ(Read(ControlValues(controls), errors), controls);
  EXPECT_EQ(errors, "");
}

TEST(ControlSettingsTest, AConflictingMappingIsRefusedNamingBothAndTheDefaultsStay) {
  struct Case {
    IniValues values;
    const char* message;
  };
  // A setting is checked against the defaults of the actions left out, so KeyFire=s alone already
  // clashes with the pause key. It is also checked against keys the game keeps for itself, such as
  // W, T and Shift.
  const Case cases[] = {
      {{{"KeyFire", "s"}}, "KeyFire and KeyPause both use s"},
      {{{"KeyUp", "i"}, {"KeyDown", "i"}}, "KeyUp and KeyDown both use i"},
      {{{"KeyUp", "w"}}, "KeyUp uses w, the game's own key for the colour chart's W"},
      {{{"KeyFire", "t"}}, "KeyFire uses t, the game's own key for T (boss music)"},
      {{{"KeyCharge", "shift"}},
       "KeyCharge uses shift, the game's own key for Shift (fire, and the chords)"},
      {{{"KeyStop", "left"}}, "KeyLeft and KeyStop both use left"},
      {{{"KeyPause", "p"}},
       "KeyPause uses p, the game's own key for Shift+Ctrl+P (skip the opening)"},
      {{{"PadPause", "a"}}, "PadFire and PadPause both use a"},
  };
  for (const Case& c : cases) {
    std::string errors;
    const ControlSettings controls = Read(c.values, errors);
    EXPECT_EQ(errors, std::string("tessara: tessara.ini: ") + c.message +
                          "; the default keys and buttons are kept\n");
    // A single clash puts back all keys and all buttons, even if only one of the two kinds was at
    // fault.
    EXPECT_EQ(controls.keys, DefaultControls().keys) << c.message;
    EXPECT_EQ(controls.buttons, DefaultControls().buttons) << c.message;
  }
}

TEST(ControlSettingsTest, ADamagedValueKeepsItsDefaultWithOneLine) {
  struct Case {
    const char* key;
    const char* value;
    const char* fallback;
  };
  // "a,b,c" is refused for its count, since three names are one too many. Autofire=1 is refused
  // although it lies between the accepted 0 and 2.
  const Case cases[] = {
      {"KeyUp", "nosuchkey", "one or two names are needed; the default is kept"},
      {"KeyFire", "a,b,c", "one or two names are needed; the default is kept"},
      {"KeyDown", "", "one or two names are needed; the default is kept"},
      {"PadFire", "trigger", "one or two names are needed; the default is kept"},
      {"Autofire", "1", "0, 2, 3 or 4 is needed; autofire is off"},
      {"ReduceFlashes", "maybe", "on or off is needed; the flashes are as drawn"},
  };
  for (const Case& c : cases) {
    std::string errors;
    const ControlSettings controls = Read({{c.key, c.value}}, errors);
    // Autofire=1, for example, has to print "tessara: tessara.ini: Autofire=1 cannot be used; 0,
    // 2, 3 or 4 is needed; autofire is off" and nothing else.
    EXPECT_EQ(errors, std::string("tessara: tessara.ini: ") + c.key + "=" + c.value +
                          " cannot be used; " + c.fallback + "\n");
    EXPECT_EQ(controls, DefaultControls()) << c.key;
  }
}

TEST(ControlSettingsTest, KeyAndButtonNamesReadBack) {
  // Every code from 1 to 255 needs a name that reads back as the same code, or a stored mapping
  // could change when it is loaded again.
  for (int key = 1; key <= 255; ++key) {
    EXPECT_EQ(ParseKeyName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyName('F'), "f");
  // A lone digit names the digit key, so a code under ten keeps its leading zero.
  EXPECT_EQ(KeyName(7), "07");
  EXPECT_EQ(ParseKeyName("07"), 7);
  for (int button = 0; button < 21; ++button) {
    EXPECT_EQ(ParseButtonName(ButtonName(button)), button);
  }
  // Button names ignore case too. An unknown name gives -1 and an unknown number an empty name.
  EXPECT_EQ(ParseButtonName("Start"), 6);
  EXPECT_EQ(ParseButtonName("trigger"), -1);
  EXPECT_EQ(ButtonName(99), "");
}

}  // namespace
