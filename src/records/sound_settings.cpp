/*
 * Turns the sound keys of the ini values into a SoundSettings and then applies it to the output
 * and the launcher. Reading settles defaults and warnings, so applying takes the numbers as they
 * are. The music switch stays optional throughout, which keeps "not said" apart from "on".
 */
#include "records/sound_settings.h"

#include <charconv>
#include <string>

#include "ports/launcher_controls.h"
#include "ports/volume_control.h"

namespace {

int Percent(const IniValues& values, const std::string& key, int fallback) {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  const std::string& text = found->second;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "80" passes, while "80%", "101" and an empty value warn
  // and give the fallback.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100) {
    WarnIniValue(key, text, std::to_string(fallback) + " it is");
    return fallback;
  }
  return value;
}

// The result answers "is music off", so "off" gives true. Case matters: "Off" only brings the
// warning.
std::optional<bool> MusicSwitch(const IniValues& values) {
  const std::string text = IniValue(values, "Music", "");
  if (text == "off") return true;
  if (text == "on") return false;
  if (!text.empty()) WarnIniValue("Music", text, "the music box is left as it is");
  return std::nullopt;
}

}  // namespace

SoundSettings ReadSoundSettings(const IniValues& values) {
  SoundSettings settings;
  settings.MusicVolume = Percent(values, "MusicVolume", settings.MusicVolume);
  settings.EffectsVolume = Percent(values, "EffectsVolume", settings.EffectsVolume);
  settings.StereoWidth = Percent(values, "StereoWidth", settings.StereoWidth);
  settings.MusicOff = MusicSwitch(values);
  settings.SoundFont = IniValue(values, "SoundFont", "");
  return settings;
}

void ApplySoundSettings(VolumeControl* volumes, LauncherControls& controls, int32_t& musicOff,
                        const SoundSettings& settings) {
  if (volumes != nullptr) {
    volumes->SetVolumes(settings.EffectsVolume, settings.MusicVolume);
    volumes->SetStereoWidth(settings.StereoWidth);
  }
  // Tests whether the file said anything, not what it said: Music=on holds false and still goes on
  // to clear the box. Called before LoadSettings, that could be undone by a stored 1.
  if (!settings.MusicOff) return;
  controls.SetChecked(LauncherControl::CheckBox6, *settings.MusicOff);
  musicOff = *settings.MusicOff ? 1 : 0;
}
