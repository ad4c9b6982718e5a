/*
 * Connects the game's sound to the page along two paths. Effects are mixed in C++ on bus_ and
 * handed out by Mix, while music goes out as calls to the page's player object with a channel
 * number. Connect stores pointers to this object and its members in the game, so a WebSound must
 * stay alive and in place while the game uses it.
 */
#include "web/web_sound.h"

#include <emscripten/emscripten.h>

#include "game/game.h"
#include "sound/effects.h"

namespace {

EM_JS(int, MusicOpen, (int channel, const char* path),
      { return Module.web.music.open(channel, UTF8ToString(path)); });
// The method is looked up by name, so each string passed below must match a method of the page's
// music object.
EM_JS(void, MusicCall, (int channel, const char* what),
      { Module.web.music[UTF8ToString(what)](channel); });
EM_JS(int, MusicPlaying, (int channel), { return Module.web.music.playing(channel); });
EM_JS(void, MusicVolume, (double gain), { Module.web.music.volume(gain); });

// The music's gain at full volume: the desktop bus's headroom for it.
constexpr float kMusicHeadroom = 0.5f;

}  // namespace

std::string WebMusicPlayer::Open(const std::string& path) {
  return MusicOpen(channel_, path.c_str()) ? "" : "no rendered track for " + path;
}

void WebMusicPlayer::Play() {
  MusicCall(channel_, "play");
}

void WebMusicPlayer::Stop() {
  MusicCall(channel_, "stop");
}

void WebMusicPlayer::SeekToStart() {
  MusicCall(channel_, "seekToStart");
}

void WebMusicPlayer::Close() {
  MusicCall(channel_, "close");
}

bool WebMusicPlayer::IsPlaying() const {
  return MusicPlaying(channel_) != 0;
}

void WebSound::Connect(Game& g) {
  InitDirectSound(g.sound, &bus_.Mixer());
  g.sound.trackPlayer = &track_;
  g.sound.MediaPlayer1 = &boss_;
  g.sound.volumes = this;
}

void WebSound::SetVolumes(int effectsPercent, int musicPercent) {
  bus_.SetVolumes(effectsPercent, musicPercent);
  // One gain serves both music channels; a VolumeGain of 1 reaches the page as 0.5.
  MusicVolume(kMusicHeadroom * VolumeGain(musicPercent));
}

void WebSound::Mix(float* stereo, int frames) {
  bus_.Render(stereo, frames);
}
