/*
 * Tells by key and modifiers which presses a replay log keeps, and reads facts about a pass from
 * its log.
 */
#include "records/kept_replay_keys.h"

#include <algorithm>

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

}  // namespace

bool IsKeptReplayKey(int key, ShiftState shift) {
  if (shift > kAllModifiers) return false;
  switch (key) {
    case kVkE:
    case kVkEscape:
    case kVkT:
    case kVkM:
    case kVkAdd:
    case kVkSubtract:
    case kVkQ:
    case kVkW:
      return true;
    case kVkC:
    case kVkP:
      // Equality, not a bit test: Shift+Ctrl+Alt with C or P is refused, while the keys above take
      // any modifier mix.
      return shift == kShiftCtrl;
    default:
      return false;
  }
}

bool PassUsedInvincibility(const PassLog& log) {
  return std::any_of(log.keys.begin(), log.keys.end(),
                     [](const ReplayKey& k) { return k.key == kVkM && k.shift == kShiftCtrl; });
}

bool PassInEasySetting(const PassLog& log) {
  return log.start.PracticeMode == 1;
}
