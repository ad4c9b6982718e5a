#pragma once

struct Game;
class LauncherControls;

// "settei.dat": one byte per launcher option box, 1 = checked.
constexpr int kSettingsBytes = 10;

// Checks the boxes whose byte is exactly 1 (each check runs the box's click
// handler); a missing file leaves the defaults. Also sets MusicOff for the
// music box.
void LoadSettings(Game& g, LauncherControls& controls);

// Writes the ten bytes of the boxes' states; a failure loses them silently.
void SaveSettings(const LauncherControls& controls);
