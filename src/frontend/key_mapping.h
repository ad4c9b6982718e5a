#pragma once

#include <QKeyEvent>
#include <optional>

#include "ports/virtual_keys.h"

struct Game;

// A key as the game's key handlers take it: a virtual-key code and the
// modifier set.
struct GameKey {
  int key = 0;
  ShiftState shift = kNoShift;
};

// Maps a Qt key event's key, modifiers and native scan code to the game's
// key. The keypad's digits, + and − are told apart by the keypad modifier;
// Shift, Ctrl and Alt are keys of their own, and while one of them goes down
// it is already in the modifier set, while it comes up it no longer is. A
// digit typed with Shift keeps its digit's code: the scan code names the key
// where the platform gives one, else the US layout's symbols are read back.
// Nothing for keys the game has no code for.
std::optional<GameKey> MapQtKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                bool press);
std::optional<GameKey> MapQtKey(const QKeyEvent& event);

// Holding a key down repeats its key-down, as on the game's original
// platform, and only the real release reaches the key-up handler: Qt's
// auto-repeated releases are dropped.
enum class KeyDelivery { KeyDown, KeyUp, None };
KeyDelivery DeliveryOf(QEvent::Type type, bool autoRepeat);

// Hands a window's key event to PhysicalKeyDown or PhysicalKeyUp by the rules above.
// Returns true when the game took it.
bool DeliverKeyEvent(Game& g, const QKeyEvent& event);
