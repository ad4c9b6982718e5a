/*
 * Turns Qt key events into virtual-key codes with a modifier set and hands them to the game.
 * DeliverKeyEvent first asks DeliveryOf whether the event counts, then MapQtKey for code and
 * modifiers, and calls the game only when both give a result. The lookup keeps no state between
 * events beyond constant tables built on first use.
 */
#include "frontend/key_mapping.h"

#include <array>
#include <unordered_map>

#include "play/key_map.h"

namespace {

// X11 and Wayland key codes of the digit row 1..9, 0 (evdev code + 8).
constexpr quint32 kScanDigit1 = 10;
constexpr quint32 kScanDigit0 = 19;

// The full stop of the main block (VK_OEM_PERIOD): a paused replay's one frame on.
constexpr int kVkOemPeriod = 190;

// What Shift+1 .. Shift+0 type on a US keyboard.
constexpr std::array<int, 10> kShiftedDigits = {
    Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
    Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
    Qt::Key_Asterisk,   Qt::Key_ParenLeft};

// Also serves keypad keys that KeypadKeys lacks, such as the keypad's Enter, which Qt reports as
// Key_Enter.
const std::unordered_map<int, int>& PlainKeys() {
  static const std::unordered_map<int, int> keys = {
      {Qt::Key_Backspace, kVkBack}, {Qt::Key_Tab, kVkTab},
      {Qt::Key_Return, kVkReturn},  {Qt::Key_Enter, kVkReturn},
      {Qt::Key_Shift, kVkShift},    {Qt::Key_Control, kVkControl},
      {Qt::Key_Alt, kVkMenu},       {Qt::Key_Pause, kVkPause},
      {Qt::Key_Escape, kVkEscape},  {Qt::Key_Space, kVkSpace},
      {Qt::Key_PageUp, kVkPrior},   {Qt::Key_PageDown, kVkNext},
      {Qt::Key_End, kVkEnd},        {Qt::Key_Home, kVkHome},
      {Qt::Key_Left, kVkLeft},      {Qt::Key_Up, kVkUp},
      {Qt::Key_Right, kVkRight},    {Qt::Key_Down, kVkDown},
      {Qt::Key_Insert, kVkInsert},  {Qt::Key_Delete, kVkDelete},
      {Qt::Key_Clear, kVkClear},    {Qt::Key_Period, kVkOemPeriod},
  };
  return keys;
}

// Searched before PlainKeys, so the keypad's full stop becomes kVkDecimal and not kVkOemPeriod.
// The comma is listed too, for layouts whose keypad types one.
const std::unordered_map<int, int>& KeypadKeys() {
  static const std::unordered_map<int, int> keys = {
      {Qt::Key_Asterisk, kVkMultiply}, {Qt::Key_Plus, kVkAdd},      {Qt::Key_Minus, kVkSubtract},
      {Qt::Key_Period, kVkDecimal},    {Qt::Key_Comma, kVkDecimal}, {Qt::Key_Slash, kVkDivide},
  };
  return keys;
}

ShiftState ModifierSet(Qt::KeyboardModifiers modifiers) {
  ShiftState shift = kNoShift;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftDown;
  if (modifiers & Qt::AltModifier) shift |= kAltDown;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlDown;
  return shift;
}

ShiftState OwnModifier(int key) {
  switch (key) {
    case kVkShift:
      return kShiftDown;
    case kVkControl:
      return kCtrlDown;
    case kVkMenu:
      return kAltDown;
    default:
      return kNoShift;
  }
}

// Scan codes run 1..9 and then 0, so 12 gives kVk1 + 2, the 3 key, while 19 needs its own case.
// Outside that range the symbol's index is the digit: Key_At sits at index 2 and gives kVk0 + 2.
std::optional<int> ShiftedDigit(int qtKey, quint32 nativeScanCode) {
  if (nativeScanCode >= kScanDigit1 && nativeScanCode <= kScanDigit0) {
    return nativeScanCode == kScanDigit0 ? kVk0
                                         : kVk1 + static_cast<int>(nativeScanCode - kScanDigit1);
  }
  for (size_t digit = 0; digit < kShiftedDigits.size(); ++digit) {
    if (kShiftedDigits[digit] == qtKey) return kVk0 + static_cast<int>(digit);
  }
  return std::nullopt;
}

std::optional<int> VirtualKey(int qtKey, bool keypad, bool shifted, quint32 nativeScanCode) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return kVkA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return (keypad ? kVkNumpad0 : kVk0) + (qtKey - Qt::Key_0);
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kVkF1 + (qtKey - Qt::Key_F1);
  if (keypad) {
    if (const auto found = KeypadKeys().find(qtKey); found != KeypadKeys().end()) {
      return found->second;
    }
  }
  if (const auto found = PlainKeys().find(qtKey); found != PlainKeys().end()) return found->second;
  // Tried last, and only with Shift held off the keypad: a symbol typed without Shift is not taken
  // for a digit.
  if (shifted && !keypad) return ShiftedDigit(qtKey, nativeScanCode);
  return std::nullopt;
}

}  // namespace

std::optional<GameKey> MapQtKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                bool press) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  const bool shifted = modifiers & Qt::ShiftModifier;
  const std::optional<int> key = VirtualKey(qtKey, keypad, shifted, nativeScanCode);
  if (!key) return std::nullopt;
  ShiftState shift = ModifierSet(modifiers);
  const ShiftState own = OwnModifier(*key);
  // Qt's modifiers can still show the state from before the event, so the key's own bit is forced.
  // Releasing Shift while Ctrl is held leaves just kCtrlDown; for ordinary keys own is kNoShift
  // and nothing changes.
  shift = press ? (shift | own) : (shift & ~own);
  return GameKey{*key, shift};
}

// Any type other than KeyPress is mapped as a release, so DeliverKeyEvent filters the types first.
std::optional<GameKey> MapQtKey(const QKeyEvent& event) {
  return MapQtKey(event.key(), event.modifiers(), event.nativeScanCode(),
                  event.type() == QEvent::KeyPress);
}

KeyDelivery DeliveryOf(QEvent::Type type, bool autoRepeat) {
  if (type == QEvent::KeyPress) return KeyDelivery::KeyDown;
  // A held key can arrive as repeated release and press pairs; dropping the flagged releases
  // leaves a run of key-downs.
  if (type == QEvent::KeyRelease && !autoRepeat) return KeyDelivery::KeyUp;
  return KeyDelivery::None;
}

// False means the game was not called, either for a dropped event or for a key without a code.
bool DeliverKeyEvent(Game& g, const QKeyEvent& event) {
  const KeyDelivery delivery = DeliveryOf(event.type(), event.isAutoRepeat());
  if (delivery == KeyDelivery::None) return false;
  const std::optional<GameKey> mapped = MapQtKey(event);
  if (!mapped) return false;
  if (delivery == KeyDelivery::KeyDown) {
    PhysicalKeyDown(g, mapped->key, mapped->shift);
  } else {
    PhysicalKeyUp(g, mapped->key, mapped->shift);
  }
  return true;
}
