#pragma once

#include <optional>

#include "ports/virtual_keys.h"
#include "records/control_settings.h"

struct Game;

// The code the key handlers see for the autofire action: outside the
// virtual-key range, so no key of the keyboard ever reads as it.
constexpr int kVkAutoFire = 0x100;

// What a physical key stands for under the player's mapping. A key bound to
// an action becomes that action's own key (arrows, Space, S, Escape, Enter;
// fire becomes the autofire code while autofire is on); a default key that
// the mapping took away from its action stands for nothing, except S in its
// Shift+Ctrl chord; every other key, chords and letters included, is itself.
// The shift set of a key that now stands for another is dropped, so a mapped
// key never forms a chord it was not pressed as.
struct MappedKey {
  int key = 0;
  ShiftState shift = kNoShift;
};
std::optional<MappedKey> MapKey(const ControlSettings& controls, int key, ShiftState shift);

// The key handlers for a physical key: the front ends and key scripts call
// these instead of FormKeyDown and FormKeyUp.
void PhysicalKeyDown(Game& g, int key, ShiftState shift);
void PhysicalKeyUp(Game& g, int key, ShiftState shift);
