// The settings file "settei.dat": applied to the launcher's boxes as start-up
// applies it, written back as shutdown writes it, and applied again.
#include <array>

#include "fuzz_support.h"
#include "ports/file_io.h"
#include "records/settings_file.h"

namespace {

constexpr int kControls = 10;

struct Applied {
  std::array<bool, kControls> checked{};
  int32_t musicOff = 0;
  bool operator==(const Applied&) const = default;
};

// Start-up with the settings file as it now is; shutdown writes it back when asked.
Applied StartWithSettings(bool saveAtShutdown) {
  FuzzGame game;
  LoadSettings(game.launcher, game->s.MusicOff);
  Applied applied;
  for (int control = 0; control < kControls; ++control) {
    applied.checked[control] = game.launcher.IsChecked(static_cast<LauncherControl>(control));
  }
  applied.musicOff = game->s.MusicOff;
  if (saveAtShutdown) SaveSettings(game.launcher);
  return applied;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("settei.dat", data, size);
  const Applied first = StartWithSettings(true);

  std::array<uint8_t, kSettingsBytes> saved{};
  Require(ReadFileInto("settei.dat", saved.data(), saved.size()) >= kSettingsBytes);
  int speeds = 0;
  for (int i = 0; i < kSettingsBytes; ++i) {
    Require(saved[i] <= 1);
    // A box the file checked is checked; the speed buttons leave one of them checked.
    if (i < 5 && i < static_cast<int>(size) && data[i] == 1) Require(saved[i] == 1);
    if (i >= 5 && i <= 8) speeds += saved[i];
  }
  Require(speeds == 1);

  // What shutdown wrote brings back the same launcher.
  Require(StartWithSettings(false) == first);
  return 0;
}
