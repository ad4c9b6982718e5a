/*
 * Checks which key presses of a replay are kept, and how a pass is judged from its log.
 * IsKeptReplayKey decides from the key and its modifiers together, while the two pass queries read
 * the kept keys and the start state.
 */
#include "records/kept_replay_keys.h"

#include <gtest/gtest.h>

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

// The same key can be kept or not by its modifiers: C counts with Shift and Ctrl but not with Ctrl
// alone. The values 7 and 8 mark the edge of the modifier range, where 8 is refused even for E.
TEST(KeptReplayKeys, OnlyThePressesThatChangeAPassWithModifiersAKeyEventHas) {
  const struct {
    int key;
    ShiftState shift;
    bool kept;
  } cases[] = {
      {kVkM, kShiftCtrl, true},    {kVkM, kNoShift, true},
      {kVkP, kShiftCtrl, true},    {kVkP, kShiftDown, false},
      {kVkC, kShiftCtrl, true},    {kVkC, kCtrlDown, false},
      {kVkEscape, kNoShift, true}, {kVkE, kCtrlDown, true},
      {kVkT, kAltDown, true},      {kVkAdd, kNoShift, true},
      {kVkSubtract, 7, true},      {kVkQ, kNoShift, true},
      {kVkW, kNoShift, true},      {kVkE, 8, false},
      {kVkS, kNoShift, false},     {kVkS, kShiftCtrl, false},
      {kVkH, kShiftCtrl, false},   {kVkReturn, kNoShift, false},
      {kVk1, kShiftDown, false},   {kVkSpace, kNoShift, false},
      {kVkJ, kNoShift, false},     {0, kNoShift, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsKeptReplayKey(c.key, c.shift), c.kept) << c.key << " " << int{c.shift};
  }
}

TEST(KeptReplayKeys, ABlockTellsAnInvinciblePassAndAnEasyOne) {
  PassLog log;
  // A plain M is a kept key but does not make the pass invincible; the later M with Shift and Ctrl
  // does.
  log.keys = {{10, kVkT, kNoShift}, {20, kVkM, kNoShift}};
  EXPECT_FALSE(PassUsedInvincibility(log));
  log.keys.push_back({30, kVkM, kShiftCtrl});
  EXPECT_TRUE(PassUsedInvincibility(log));
  EXPECT_FALSE(PassInEasySetting(log));
  log.start.PracticeMode = 1;
  EXPECT_TRUE(PassInEasySetting(log));
}

}  // namespace
