/*
 * Checks MapKey, which turns a physical key and its modifiers into what the key handler should
 * see, or into nothing if the key has lost its action. Most tests are tables of rows compared by
 * Expect. The last one also goes through PhysicalKeyDown and PhysicalKeyUp, to show that the
 * mapping in the game's own controls reaches the held flags.
 */
#include "play/key_map.h"

#include <gtest/gtest.h>

#include "ports/virtual_keys.h"
#include "support/test_support.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

struct Case {
  const char* what;
  int key;
  ShiftState shift;
  std::optional<int> seen;  // nothing: the key stands for nothing
  ShiftState seenShift;
};

void Expect(const ControlSettings& controls, const Case& c) {
  const std::optional<MappedKey> mapped = MapKey(controls, c.key, c.shift);
  // A failed ASSERT leaves only this helper, so the remaining rows of the table are still checked.
  ASSERT_EQ(mapped.has_value(), c.seen.has_value()) << c.what;
  if (!mapped) return;
  EXPECT_EQ(mapped->key, *c.seen) << c.what;
  EXPECT_EQ(mapped->shift, c.seenShift) << c.what;
}

TEST(KeyMapTest, WithoutAMappingEveryKeyIsItself) {
  const ControlSettings controls = DefaultControls();
  // Modifiers are not treated alike: keypad 8 becomes a plain Up and loses its Shift, while Space
  // keeps its Ctrl.
  const Case cases[] = {
      {"up", kVkUp, kNoShift, kVkUp, kNoShift},
      {"keypad 8", kVkNumpad8, kShiftDown, kVkUp, kNoShift},
      {"space", kVkSpace, kCtrlDown, kVkSpace, kCtrlDown},
      {"Z reads as Space, as the handler would rewrite it", 'Z', kNoShift, kVkSpace, kNoShift},
      {"X", 'X', kNoShift, kVkSpace, kNoShift},
      {"S in its chord", 'S', kShiftCtrl, 'S', kShiftCtrl},
      {"Ctrl+E", 'E', kCtrlDown, 'E', kCtrlDown},
      {"Shift", kVkShift, kShiftDown, kVkShift, kShiftDown},
      {"Enter", kVkReturn, kAltDown, kVkReturn, kAltDown},
  };
  for (const Case& c : cases) Expect(controls, c);
}

TEST(KeyMapTest, AMappedKeyStandsForItsActionAndTheOldKeyForNothing) {
  ControlSettings controls = DefaultControls();
  // The new list replaces the old one completely, so both the arrow and keypad 8 stop working.
  controls.keys[static_cast<size_t>(Action::Up)] = {'I'};
  controls.keys[static_cast<size_t>(Action::Pause)] = {'O'};
  // Z drops out because it isn't listed. X belongs to charging and Shift is not part of the list,
  // so both keep working.
  controls.keys[static_cast<size_t>(Action::Fire)] = {'F', kVkSpace};
  // O becomes a bare S even with Ctrl and Shift down, so a remapped pause key can't open the code
  // box. The real S keeps that chord although it no longer pauses alone.
  const Case cases[] = {
      {"I is up", 'I', kNoShift, kVkUp, kNoShift},
      {"the arrow no longer is", kVkUp, kNoShift, std::nullopt, kNoShift},
      {"keypad 8 no longer is", kVkNumpad8, kNoShift, std::nullopt, kNoShift},
      {"O pauses, never as a chord", 'O', kShiftCtrl, 'S', kNoShift},
      {"S alone no longer pauses", 'S', kNoShift, std::nullopt, kNoShift},
      {"S keeps its chord", 'S', kShiftCtrl, 'S', kShiftCtrl},
      {"F fires", 'F', kNoShift, kVkSpace, kNoShift},
      {"Z no longer fires", 'Z', kNoShift, std::nullopt, kNoShift},
      {"X still charges", 'X', kNoShift, kVkSpace, kNoShift},
      {"Shift still fires", kVkShift, kShiftDown, kVkShift, kShiftDown},
      {"T is itself", 'T', kNoShift, 'T', kNoShift},
  };
  for (const Case& c : cases) Expect(controls, c);
}

TEST(KeyMapTest, WithAutofireFireKeysHoldTheAutofireAndChargeKeysCharge) {
  ControlSettings controls = DefaultControls();
  controls.Autofire = 2;
  Expect(controls, {"space", kVkSpace, kNoShift, kVkAutoFire, kNoShift});
  Expect(controls, {"Z", 'Z', kNoShift, kVkAutoFire, kNoShift});
  Expect(controls, {"X", 'X', kNoShift, kVkSpace, kNoShift});

  TestGame game;
  game->controls = controls;
  PhysicalKeyDown(*game, 'Z', kNoShift);
  EXPECT_EQ(game->s.HeldAutoFire, 1);
  EXPECT_EQ(game->s.HeldFire, 0);
  PhysicalKeyDown(*game, 'X', kNoShift);
  EXPECT_EQ(game->s.HeldFire, 1);
  // Autofire and charge have separate flags, so letting go of Z must not release the X that is
  // still held.
  PhysicalKeyUp(*game, 'Z', kNoShift);
  EXPECT_EQ(game->s.HeldAutoFire, 0);
  EXPECT_EQ(game->s.HeldFire, 1);
}

}  // namespace
