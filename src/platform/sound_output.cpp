/*
 * Opens the audio device, lets SDL's audio thread pull blocks from the master bus, and takes it
 * all apart again in order. OpenSoundDevice builds the bus at the rate SDL granted and starts
 * playback last. Music players are made either there or on a loader thread that leaves them in
 * members, which AttachMusic reads after joining it.
 */
#include "platform/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "game/game.h"
#include "platform/bus_connection.h"
#include "platform/fluid_midi_player.h"
#include "platform/library_noise.h"
#include "platform/soundfont.h"
#include "sound/effects.h"

namespace {

constexpr int kRequestedRate = 44100;

// The one line a start without a sound device prints.
void SaySilent() {
  std::fprintf(stderr, "tessara: no sound device (%s); the game runs silent\n", SDL_GetError());
}
void WarnMusicOff(const std::string& error) {
  std::fprintf(stderr, "tessara: %s (set TESSARA_SOUNDFONT); the music is off\n", error.c_str());
}

}  // namespace

void SoundOutput::DeviceLock::Lock() {
  // Device 0 means none is open, so there is no callback to hold off.
  if (device != 0) SDL_LockAudioDevice(device);
}

void SoundOutput::DeviceLock::Unlock() {
  if (device != 0) SDL_UnlockAudioDevice(device);
}

// SDL holds the device lock while this runs.
void SoundOutput::Callback(void* self, uint8_t* stream, int length) {
  auto& output = *static_cast<SoundOutput*>(self);
  auto* stereo = reinterpret_cast<float*>(stream);
  // The length is in bytes and a stereo float frame takes 8: 4096 bytes make 512 frames.
  const int frames = length / static_cast<int>(2 * sizeof(float));
  output.bus_->Render(stereo, frames);
}

std::unique_ptr<SoundOutput> OpenSoundDevice(Game& g, const SoundOptions& options) {
  // The game's own Ctrl-C handling stays as it is.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::optional<StderrHush> hush(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    hush.reset();
    SaySilent();
    InitDirectSound(g.sound, nullptr);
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
  // Only the rate and the buffer size may differ from the request; SDL converts the rest, so
  // Callback can count on stereo floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  hush.reset();
  if (device == 0) {
    SaySilent();
    output.reset();  // also leaves the audio subsystem
    InitDirectSound(g.sound, nullptr);
    return nullptr;
  }
  output->lock_.device = device;
  output->rate_ = have.freq;
  output->bufferFrames_ = have.samples;
  output->soundfont_ = FindSoundfont(options.soundfont);
  std::string error;
  // Music loaded later starts without players; LoadMusicInBackground brings them.
  output->bus_ = std::make_unique<MasterBus>(output->lock_, have.freq);
  if (!options.musicLater) {
    std::unique_ptr<RenderedMidiPlayer> track, boss;
    CreateMusicPlayers(output->lock_, output->soundfont_, have.freq, track, boss, error, true);
    output->bus_->SetMusic(std::move(track), std::move(boss));
    if (!error.empty()) WarnMusicOff(error);
  }
  ConnectBus(*output->bus_, g);
  // SDL opens a device paused. Callback dereferences bus_, so playback may start only once the bus
  // is in place.
  SDL_PauseAudioDevice(device, 0);
  return output;
}

void SoundOutput::LoadMusicInBackground(std::function<void()> loaded) {
  loader_ = std::thread([this, loaded = std::move(loaded)] {
    CreateMusicPlayers(lock_, soundfont_, rate_, loadedTrack_, loadedBoss_, loadError_, true);
    loaded();
  });
}

void SoundOutput::AttachMusic() {
  // Waits for the loader's last writes to the players and the error text, blocking while loading
  // still runs.
  if (loader_.joinable()) loader_.join();
  if (!loadError_.empty()) WarnMusicOff(loadError_);
  AttachBusMusic(*bus_, game_, std::move(loadedTrack_), std::move(loadedBoss_));
}

SoundOutput::~SoundOutput() {
  // The loader works on lock_ and other members, so it must end before they go.
  if (loader_.joinable()) loader_.join();
  // A device that failed to open left no device and no bus.
  if (lock_.device != 0) SDL_CloseAudioDevice(lock_.device);
  // Closing the device has ended the callback, so from here locking does nothing and the bus can
  // be detached and freed.
  lock_.device = 0;
  if (bus_) DisconnectBus(*bus_, game_);
  bus_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
