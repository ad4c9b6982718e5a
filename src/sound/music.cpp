#include "sound/music.h"

#include <filesystem>
#include <system_error>

#include "game/game.h"
#include "records/data_file.h"

namespace {

// Music files are opened by their full path in the game folder.
std::string FullPath(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(fileName, error);
  return error ? fileName : path.string();
}

void StopBossMusic(Game& g) {
  if (g.sound.BossMusicLoaded && g.sound.MediaPlayer1 != nullptr) g.sound.MediaPlayer1->Stop();
}

void CloseTrack(Game& g) {
  if (g.sound.trackPlayer != nullptr) g.sound.trackPlayer->Close();
}

// A track that cannot be opened stays silent; the cue goes on without it.
void OpenAndPlayTrack(Game& g, const char* fileName) {
  MidiPlayer* player = g.sound.trackPlayer;
  if (player == nullptr) return;
  if (player->Open(FullPath(DataFile(g, fileName))).empty()) player->Play();
}

}  // namespace

void PlayMusic(Game& g, int32_t cue) {
  switch (cue) {
    case 0:
      StopBossMusic(g);
      CloseTrack(g);
      break;
    case 1:
      StopBossMusic(g);
      CloseTrack(g);
      OpenAndPlayTrack(g, kStageTrack);
      break;
    case 2:
      StopBossMusic(g);
      CloseTrack(g);
      if (g.sound.BossMusicLoaded && g.sound.MediaPlayer1 != nullptr) g.sound.MediaPlayer1->Play();
      break;
    case 3:
      StopBossMusic(g);
      CloseTrack(g);
      OpenAndPlayTrack(g, kClearTrack);
      break;
    case 4:
      CloseTrack(g);
      OpenAndPlayTrack(g, kLauncherTrack);
      break;
    default:
      break;
  }
}

std::string LoadBossMusic(Game& g) {
  MidiPlayer* player = g.sound.MediaPlayer1;
  if (player == nullptr) return {};
  player->Close();
  g.sound.BossMusicLoaded = false;
  const std::string error = player->Open(FullPath(DataFile(g, kBossTrack)));
  if (!error.empty()) return error;
  g.sound.BossMusicLoaded = true;
  player->Stop();
  return {};
}

void RewindBossMusic(Game& g) {
  if (g.sound.BossMusicLoaded && g.sound.MediaPlayer1 != nullptr)
    g.sound.MediaPlayer1->SeekToStart();
}

void StopMusicForFinale(Game& g) {
  CloseTrack(g);
  StopBossMusic(g);
}
