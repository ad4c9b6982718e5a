/*
 * Translates a physical key through the player's bindings before the form key handlers see it. The
 * first action in enum order that holds the key wins, and an unbound default key is dropped apart
 * from the S chord. Press and release use the same lookup, so they reach the handlers as the same
 * code as long as the bindings and the autofire setting do not change in between.
 */
#include "play/key_map.h"

#include <algorithm>

#include "game/game.h"
#include "play/key_handlers.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

bool Holds(const std::vector<int>& keys, int key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The key each action's own handling reads; fire reads the autofire code
// while autofire is on.
constexpr int kOwnKeys[kActionCount] = {kVkUp,    kVkDown, kVkLeft,   kVkRight, kVkSpace,
                                        kVkSpace, kVkS,    kVkEscape, kVkReturn};

int OwnKeyOf(Action action, bool autofire) {
  if (action == Action::Fire && autofire) return kVkAutoFire;
  return kOwnKeys[static_cast<size_t>(action)];
}

bool IsDefaultKey(int key) {
  static const ControlSettings defaults = DefaultControls();
  return std::any_of(defaults.keys.begin(), defaults.keys.end(),
                     [key](const std::vector<int>& keys) { return Holds(keys, key); });
}

}  // namespace

std::optional<MappedKey> MapKey(const ControlSettings& controls, int key, ShiftState shift) {
  for (int a = 0; a < kActionCount; ++a) {
    const Action action = static_cast<Action>(a);
    if (!Holds(controls.Keys(action), key)) continue;
    const int own = OwnKeyOf(action, controls.Autofire > 0);
    // With autofire on, a Space bound to fire becomes 0x100, which differs from Space, so its
    // modifiers are dropped too.
    return MappedKey{own, own == key ? shift : kNoShift};
  }
  if (!IsDefaultKey(key) || (key == kVkS && shift == kShiftCtrl)) return MappedKey{key, shift};
  return std::nullopt;
}

void PhysicalKeyDown(Game& g, int key, ShiftState shift) {
  const std::optional<MappedKey> mapped = MapKey(g.controls, key, shift);
  if (!mapped) return;
  int code = mapped->key;
  FormKeyDown(g, code, mapped->shift);
}

void PhysicalKeyUp(Game& g, int key, ShiftState shift) {
  const std::optional<MappedKey> mapped = MapKey(g.controls, key, shift);
  if (!mapped) return;
  int code = mapped->key;
  FormKeyUp(g, code, mapped->shift);
}
