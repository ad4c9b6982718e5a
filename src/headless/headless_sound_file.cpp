#include "headless/headless_sound_file.h"

#include <cstdio>

#include "game/game.h"
#include "platform/soundfont.h"
#include "ports/launcher_window.h"
#include "records/sound_settings.h"

bool HeadlessSoundFile::Open(Game& g, const std::string& path, std::string& error) {
  path_ = path;
  if (!file_.Open(path, OfflineSound::kRate)) {
    error = "cannot write " + path;
    return false;
  }
  std::string warning;
  sound_ = std::make_unique<OfflineSound>(g, FindSoundfont(), warning);
  if (!warning.empty()) std::fprintf(stderr, "tessara: %s; the music is off\n", warning.c_str());
  ApplySoundSettings(g.sound.volumes, *g.launcher, g.s.MusicOff, LoadSoundSettings());
  return true;
}

bool HeadlessSoundFile::Close(std::string& error) {
  sound_.reset();
  if (file_.Close()) return true;
  error = "cannot write " + path_;
  return false;
}

void HeadlessSoundFile::FramePresented(Game& g) {
  inner_.FramePresented(g);
  // A sound file that cannot be written whole ends the play.
  if (sound_ && !file_.Append(sound_->FramePassedInt16(frameMs_))) g.s.StopPlay = true;
}

void HeadlessSoundFile::Abandon() {
  sound_.reset();
  file_.Abandon();
}
