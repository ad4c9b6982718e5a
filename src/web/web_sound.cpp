#include "web/web_sound.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "game/game.h"
#include "sound/effects.h"

namespace {

EM_JS(int, MusicOpen, (int channel, const char* path),
      { return Module.web.music.open(channel, UTF8ToString(path)); });
EM_JS(void, MusicCall, (int channel, const char* what),
      { Module.web.music[UTF8ToString(what)](channel); });
EM_JS(int, MusicPlaying, (int channel), { return Module.web.music.playing(channel); });
EM_JS(void, MusicVolume, (double gain), { Module.web.music.volume(gain); });

// The group gains at full volume leave the same headroom as the desktop's
// output: several effects may start together over the music.
constexpr float kEffectsHeadroom = 0.7f;
constexpr float kMusicHeadroom = 0.5f;

float PercentGain(int percent) {
  const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return share * share;
}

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
  InitDirectSound(g.sound, &mixer_);
  g.sound.trackPlayer = &track_;
  g.sound.MediaPlayer1 = &boss_;
  g.sound.volumes = this;
}

void WebSound::SetVolumes(int effectsPercent, int musicPercent) {
  effectsGain_ = kEffectsHeadroom * PercentGain(effectsPercent);
  MusicVolume(kMusicHeadroom * PercentGain(musicPercent));
}

void WebSound::Mix(float* stereo, int frames) {
  mixer_.Mix(stereo, frames);
  for (int i = 0; i < 2 * frames; ++i) stereo[i] *= effectsGain_;
  limiter_.Process(stereo, frames);
}
