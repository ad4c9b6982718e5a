#include "platform/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/soundfont.h"
#include "play/game.h"

namespace {

constexpr int kRequestedRate = 44100;

void Clamp(float* stereo, int frames) {
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace

void SoundOutput::DeviceLock::Lock() {
  if (device != 0) SDL_LockAudioDevice(device);
}

void SoundOutput::DeviceLock::Unlock() {
  if (device != 0) SDL_UnlockAudioDevice(device);
}

// SDL holds the device lock while this runs.
void SoundOutput::Callback(void* self, uint8_t* stream, int length) {
  auto& output = *static_cast<SoundOutput*>(self);
  auto* stereo = reinterpret_cast<float*>(stream);
  const int frames = length / static_cast<int>(2 * sizeof(float));
  output.mixer_->Mix(stereo, frames);
  if (output.track_) output.track_->RenderAdd(stereo, frames);
  if (output.boss_) output.boss_->RenderAdd(stereo, frames);
  Clamp(stereo, frames);
}

std::unique_ptr<SoundOutput> OpenSoundDevice(Game& g, const SoundOptions& options) {
  // The game's own Ctrl-C handling stays as it is.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    InitDirectSound(g, nullptr);
    return nullptr;
  }
  std::unique_ptr<SoundOutput> output(new SoundOutput(g));
  SDL_AudioSpec want{};
  want.freq = kRequestedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
  want.callback = &SoundOutput::Callback;
  want.userdata = output.get();
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    InitDirectSound(g, nullptr);
    return nullptr;
  }
  output->lock_.device = device;
  output->rate_ = have.freq;
  output->bufferFrames_ = have.samples;
  output->mixer_ = std::make_unique<EffectMixer>(output->lock_, have.freq);

  output->soundfont_ = FindSoundfont(options.soundfont);
  InitDirectSound(g, output->mixer_.get());
  if (!options.musicLater) {
    output->LoadMusicPlayers(output->loadedTrack_, output->loadedBoss_, output->loadError_);
    output->AttachMusic();
  }
  SDL_PauseAudioDevice(device, 0);
  return output;
}

void SoundOutput::LoadMusicPlayers(std::unique_ptr<FluidMidiPlayer>& track,
                                   std::unique_ptr<FluidMidiPlayer>& boss, std::string& error) {
  error = soundfont_.empty() ? "no General MIDI soundfont found" : "";
  if (error.empty()) track = FluidMidiPlayer::Create(lock_, soundfont_, rate_, error);
  if (track) boss = FluidMidiPlayer::Create(lock_, soundfont_, rate_, error);
  if (!error.empty()) track.reset();
}

void SoundOutput::LoadMusicInBackground(std::function<void()> loaded) {
  loader_ = std::thread([this, loaded = std::move(loaded)] {
    LoadMusicPlayers(loadedTrack_, loadedBoss_, loadError_);
    loaded();
  });
}

void SoundOutput::AttachMusic() {
  if (loader_.joinable()) loader_.join();
  if (!loadError_.empty()) {
    std::fprintf(stderr, "tessara: %s (set TESSARA_SOUNDFONT); the music is off\n",
                 loadError_.c_str());
  }
  {
    AudioLockGuard guard(lock_);
    track_ = std::move(loadedTrack_);
    boss_ = std::move(loadedBoss_);
  }
  game_.sound.trackPlayer = track_.get();
  game_.sound.MediaPlayer1 = boss_.get();
}

SoundOutput::~SoundOutput() {
  if (loader_.joinable()) loader_.join();
  SDL_CloseAudioDevice(lock_.device);
  lock_.device = 0;
  if (game_.sound.device == mixer_.get()) DoneDirectSound(game_);
  if (game_.sound.trackPlayer == track_.get()) game_.sound.trackPlayer = nullptr;
  if (game_.sound.MediaPlayer1 == boss_.get()) {
    game_.sound.MediaPlayer1 = nullptr;
    game_.sound.BossMusicLoaded = false;
  }
  track_.reset();
  boss_.reset();
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
