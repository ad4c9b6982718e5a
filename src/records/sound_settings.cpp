#include "records/sound_settings.h"

#include <charconv>

#include "ports/launcher_controls.h"
#include "ports/volume_control.h"
#include "records/ini_file.h"

namespace {

int Volume(const IniValues& values, const std::string& key, int fallback) {
  const std::string text = IniValue(values, key, "");
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100)
    return fallback;
  return value;
}

std::optional<bool> Switch(const std::string& text) {
  if (text == "off") return true;
  if (text == "on") return false;
  return std::nullopt;
}

}  // namespace

SoundSettings LoadSoundSettings(const std::string& fileName) {
  const IniValues values = ReadIniFile(fileName);
  SoundSettings settings;
  settings.MusicVolume = Volume(values, "MusicVolume", settings.MusicVolume);
  settings.EffectsVolume = Volume(values, "EffectsVolume", settings.EffectsVolume);
  settings.MusicOff = Switch(IniValue(values, "Music", ""));
  settings.SoundFont = IniValue(values, "SoundFont", "");
  return settings;
}

void ApplySoundSettings(VolumeControl* volumes, LauncherControls& controls, int32_t& musicOff,
                        const SoundSettings& settings) {
  if (volumes != nullptr) volumes->SetVolumes(settings.EffectsVolume, settings.MusicVolume);
  if (!settings.MusicOff) return;
  controls.SetChecked(LauncherControl::CheckBox6, *settings.MusicOff);
  musicOff = *settings.MusicOff ? 1 : 0;
}
