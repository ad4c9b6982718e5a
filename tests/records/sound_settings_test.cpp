/*
 * Checks that sound options are read from ini text and then passed on to the game. FromText turns
 * a string into settings by way of a real file, and ApplySoundSettings hands the volumes to the
 * output and the music switch to both the launcher box and the game's flag. A switch that is
 * absent or not understood is kept apart from "on" and "off".
 */
#include "records/sound_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ports/volume_control.h"
#include "support/test_support.h"

namespace {

// Both volumes start at -1, outside the 0 to 100 range, so a missing SetVolumes call shows up in a
// comparison.
class RecordingVolumes : public VolumeControl {
 public:
  void SetVolumes(int effects, int music) override {
    // The parameters hide the members of the same name, so this-> is needed to reach the members.
    this->effects = effects;
    this->music = music;
  }
  int effects = -1, music = -1;
};

SoundSettings FromText(const std::string& text) {
  const std::string path = MakeTempDir() + "/tessara.ini";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the file is read.
  std::ofstream(path) << text;
  return ReadSoundSettings(ReadIniFile(path));
}

TEST(SoundSettings, ReadsVolumesTheMusicSwitchAndTheSoundfont) {
  struct Case {
    const char* text;
    int music, effects;
    std::optional<bool> musicOff;
    const char* soundFont = "";
  };
  // A number outside 0 to 100, an empty value or trailing letters as in "5x" give the default of
  // 100; 0 itself is valid. Spaces around the equals sign and a carriage return at the line end
  // are ignored.
  const Case cases[] = {
      {"", 100, 100, std::nullopt},
      {"MusicVolume=40\nEffectsVolume=0\n", 40, 0, std::nullopt},
      {"MusicVolume = 100\r\nMusic=off\r\n", 100, 100, true},
      {"Music=on\nEffectsVolume=7\n", 100, 7, false},
      {"MusicVolume=101\nEffectsVolume=-1\nMusic=maybe\n", 100, 100, std::nullopt},
      {"MusicVolume=5x\nEffectsVolume=\n", 100, 100, std::nullopt},
      {"SoundFont=/usr/share/sounds/sf2/TimGM6mb.sf2\n", 100, 100, std::nullopt,
       "/usr/share/sounds/sf2/TimGM6mb.sf2"},
  };
  for (const Case& c : cases) {
    const SoundSettings s = FromText(c.text);
    EXPECT_EQ(s.MusicVolume, c.music) << c.text;
    EXPECT_EQ(s.EffectsVolume, c.effects) << c.text;
    EXPECT_EQ(s.MusicOff, c.musicOff) << c.text;
    EXPECT_EQ(s.SoundFont, c.soundFont) << c.text;
  }
}

TEST(SoundSettings, MusicOffChecksTheStoredMusicBoxAndVolumesReachTheOutput) {
  TestGame game;
  RecordingVolumes volumes;
  game->sound.volumes = &volumes;
  ApplySoundSettings(game->sound.volumes, game.launcher, game->s.MusicOff,
                     FromText("Music=off\nMusicVolume=30\n"));
  EXPECT_TRUE(game.launcher.IsChecked(LauncherControl::CheckBox6));
  EXPECT_EQ(game->s.MusicOff, 1);
  EXPECT_EQ(volumes.music, 30);
  EXPECT_EQ(volumes.effects, 100);
  // The box was checked by the call before, so this shows that "on" actively clears both the box
  // and the flag.
  ApplySoundSettings(game->sound.volumes, game.launcher, game->s.MusicOff, FromText("Music=on\n"));
  EXPECT_FALSE(game.launcher.IsChecked(LauncherControl::CheckBox6));
  EXPECT_EQ(game->s.MusicOff, 0);
  ApplySoundSettings(game->sound.volumes, game.launcher, game->s.MusicOff,
                     FromText(""));  // no word keeps the box
  EXPECT_FALSE(game.launcher.IsChecked(LauncherControl::CheckBox6));
}

}  // namespace
