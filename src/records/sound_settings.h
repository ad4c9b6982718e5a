#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/ini_file.h"

class LauncherControls;
class VolumeControl;

// The player's sound settings from "tessara.ini":
//   MusicVolume=0..100    EffectsVolume=0..100   (100, full, when missing)
//   StereoWidth=0..100    (100, the effects' own pans; 0 mono)
//   Music=off|on          (sets or clears the stored music-off setting)
//   SoundFont=PATH        (the music's soundfont; when it cannot be read, the
//                          usual places are tried as without the key)
// A value out of range or not a number keeps the default, with one line on
// standard error.
struct SoundSettings {
  int MusicVolume = 100;
  int EffectsVolume = 100;
  int StereoWidth = 100;
  std::optional<bool> MusicOff;  // empty when the file does not say
  std::string SoundFont;         // empty when the file does not say
};

SoundSettings ReadSoundSettings(const IniValues& values);

// Hands the volumes to the output (when there is one) and, when the file says
// so, checks or clears the music box, whose state is stored with the other
// boxes (and which silences the warning about missing sound), and `musicOff`.
void ApplySoundSettings(VolumeControl* volumes, LauncherControls& controls, int32_t& musicOff,
                        const SoundSettings& settings);
