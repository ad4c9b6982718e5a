/*
 * Stores the launcher's option boxes as a small byte file and puts them back at load. Both
 * directions walk kApplyOrder, which ties a byte position to a control; saving needs only that
 * pairing, while loading also depends on the sequence.
 */
#include "records/settings_file.h"

#include <array>
#include <cstdint>

#include "ports/file_io.h"
#include "ports/launcher_controls.h"

namespace {

constexpr const char* kSettingsFile = "settei.dat";

struct SettingsByte {
  int index;
  LauncherControl control;
};

// The order the bytes are applied in: the boxes, the music box, then the
// speed buttons, so that the last 1 among the radio buttons wins.
constexpr std::array<SettingsByte, kSettingsBytes> kApplyOrder = {{
    {0, LauncherControl::CheckBox1},
    {1, LauncherControl::CheckBox2},
    {2, LauncherControl::CheckBox3},
    {3, LauncherControl::CheckBox4},
    {4, LauncherControl::CheckBox5},
    {9, LauncherControl::CheckBox6},
    {5, LauncherControl::RadioButton1},
    {6, LauncherControl::RadioButton2},
    {7, LauncherControl::RadioButton3},
    {8, LauncherControl::RadioButton4},
}};

}  // namespace

void LoadSettings(LauncherControls& controls, int32_t& musicOff) {
  std::array<uint8_t, kSettingsBytes> bytes{};
  // Zeros to begin with, so a byte the read does not fill counts as unchecked.
  if (ReadKeptFileInto(kSettingsFile, bytes.data(), bytes.size()) < 0) return;
  for (const SettingsByte& entry : kApplyOrder) {
    // Loading can check a box but not clear one: 0, or a stray value such as 2, leaves the control
    // and `musicOff` as they were.
    if (bytes[entry.index] != 1) continue;
    controls.SetChecked(entry.control, true);
    if (entry.control == LauncherControl::CheckBox6) musicOff = 1;
  }
}

void SaveSettings(const LauncherControls& controls) {
  std::array<uint8_t, kSettingsBytes> bytes{};
  for (const SettingsByte& entry : kApplyOrder) {
    bytes[entry.index] = controls.IsChecked(entry.control) ? 1 : 0;
  }
  WriteFileFrom(kSettingsFile, bytes.data(), bytes.size());
}
