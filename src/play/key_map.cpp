#include "play/key_map.h"

#include <algorithm>

#include "game/game.h"
#include "play/key_handlers.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

bool Holds(const std::vector<int>& keys, int key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int OwnKeyOf(Action action, bool autofire) {
  switch (action) {
    case Action::Up:
      return kVkUp;
    case Action::Down:
      return kVkDown;
    case Action::Left:
      return kVkLeft;
    case Action::Right:
      return kVkRight;
    case Action::Fire:
      return autofire ? kVkAutoFire : kVkSpace;
    case Action::Charge:
      return kVkSpace;
    case Action::Pause:
      return kVkS;
    case Action::Stop:
      return kVkEscape;
    case Action::Restart:
      return kVkReturn;
  }
  return 0;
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
