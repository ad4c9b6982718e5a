#pragma once

#include <cstdint>

class LauncherControls;

// "settei.dat": one byte per launcher option box, 1 = checked.
constexpr int kSettingsBytes = 10;

// Checks the boxes whose byte is exactly 1 (each check runs the box's click
// handler); a missing file leaves the defaults. Also sets `musicOff` to 1 for
// the music box.
void LoadSettings(LauncherControls& controls, int32_t& musicOff);

// Writes the ten bytes of the boxes' states; a failure loses them silently.
void SaveSettings(const LauncherControls& controls);
