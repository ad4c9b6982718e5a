/*
 * Switches the music between two players: trackPlayer opens a file anew for each cue that needs
 * it, while MediaPlayer1 keeps the boss track open between cues. BossMusicLoaded guards the
 * second, so LoadBossMusic must succeed before cue 2 can sound. A null player is skipped.
 */
#include "sound/music.h"

#include <filesystem>
#include <system_error>

#include "ports/data_files.h"
#include "ports/midi_player.h"
#include "sound/sound_system.h"

namespace {

// Music files are opened by their full path in the game folder.
std::string FullPath(const std::string& fileName) {
  // With an error code, a failed lookup is reported here instead of thrown, and the name is used
  // as given.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(fileName, error);
  return error ? fileName : path.string();
}

void StopBossMusic(SoundSystem& sound) {
  if (sound.BossMusicLoaded && sound.MediaPlayer1 != nullptr) sound.MediaPlayer1->Stop();
}

void CloseTrack(SoundSystem& sound) {
  if (sound.trackPlayer != nullptr) sound.trackPlayer->Close();
}

// A track that cannot be opened stays silent; the cue goes on without it.
void OpenAndPlayTrack(SoundSystem& sound, const DataFiles& files, const char* fileName) {
  MidiPlayer* player = sound.trackPlayer;
  if (player == nullptr) return;
  // An empty text from Open means success; an error text is dropped here.
  if (player->Open(FullPath(files.DataFile(fileName))).empty()) player->Play();
}

}  // namespace

void PlayMusic(SoundSystem& sound, const DataFiles& files, int32_t cue) {
  switch (cue) {
    case 0:
      StopBossMusic(sound);
      CloseTrack(sound);
      break;
    case 1:
      StopBossMusic(sound);
      CloseTrack(sound);
      OpenAndPlayTrack(sound, files, kStageTrack);
      break;
    case 2:
      StopBossMusic(sound);
      CloseTrack(sound);
      if (sound.BossMusicLoaded && sound.MediaPlayer1 != nullptr) sound.MediaPlayer1->Play();
      break;
    case 3:
      StopBossMusic(sound);
      CloseTrack(sound);
      OpenAndPlayTrack(sound, files, kClearTrack);
      break;
    case 4:
      // Unlike cues 0 to 3, this one sends nothing to MediaPlayer1.
      CloseTrack(sound);
      OpenAndPlayTrack(sound, files, kLauncherTrack);
      break;
    default:
      break;
  }
}

std::string LoadBossMusic(SoundSystem& sound, const DataFiles& files) {
  MidiPlayer* player = sound.MediaPlayer1;
  // An empty result here does not mean loaded; BossMusicLoaded tells that.
  if (player == nullptr) return {};
  player->Close();
  // Cleared before Open, so that after a failure the other functions leave the closed player
  // alone.
  sound.BossMusicLoaded = false;
  const std::string error = player->Open(FullPath(files.DataFile(kBossTrack)));
  if (!error.empty()) return error;
  sound.BossMusicLoaded = true;
  player->Stop();
  return {};
}

void RewindBossMusic(SoundSystem& sound) {
  if (sound.BossMusicLoaded && sound.MediaPlayer1 != nullptr) sound.MediaPlayer1->SeekToStart();
}

void StopMusicForFinale(SoundSystem& sound) {
  CloseTrack(sound);
  StopBossMusic(sound);
}
