#pragma once

#include <cstdint>

// Key codes as the key handlers see them: the Windows virtual-key codes the
// game was written against.
constexpr int kVkBack = 8;
constexpr int kVkTab = 9;
constexpr int kVkClear = 12;  // keypad 5 without Num Lock
constexpr int kVkReturn = 13;
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;  // Alt
constexpr int kVkPause = 19;
constexpr int kVkEscape = 27;
constexpr int kVkSpace = 32;
constexpr int kVkPrior = 33;
constexpr int kVkNext = 34;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVk0 = 48;  // digits 48..57 and letters 65..90 are their ASCII codes
constexpr int kVk1 = 49;
constexpr int kVkA = 65;
constexpr int kVkC = 67;
constexpr int kVkE = 69;
constexpr int kVkF = 70;
constexpr int kVkH = 72;
constexpr int kVkJ = 74;
constexpr int kVkM = 77;
constexpr int kVkP = 80;
constexpr int kVkQ = 81;
constexpr int kVkS = 83;
constexpr int kVkT = 84;
constexpr int kVkW = 87;
constexpr int kVkX = 88;
constexpr int kVkZ = 90;
constexpr int kVkNumpad0 = 96;
constexpr int kVkNumpad2 = 98;
constexpr int kVkNumpad4 = 100;
constexpr int kVkNumpad6 = 102;
constexpr int kVkNumpad8 = 104;
constexpr int kVkMultiply = 106;
constexpr int kVkAdd = 107;
constexpr int kVkSubtract = 109;
constexpr int kVkDecimal = 110;
constexpr int kVkDivide = 111;
constexpr int kVkF1 = 112;

// The modifier set of a key event, compared as a whole.
using ShiftState = uint8_t;
constexpr ShiftState kNoShift = 0;
constexpr ShiftState kShiftDown = 1;
constexpr ShiftState kAltDown = 2;
constexpr ShiftState kCtrlDown = 4;
