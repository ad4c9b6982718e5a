#pragma once

#include <memory>
#include <string>

#include "platform/effect_mixer.h"
#include "platform/fluid_midi_player.h"

struct Game;

struct SoundOptions {
  // A soundfont to try before the environment and the usual places.
  std::string soundfont;
  // Frames per audio callback: the latency of an effect, at most one of these.
  int bufferFrames = 512;
};

// The audio device of the process: the effect mixer and the two music players
// mixed into one SDL2 output. Destroy it after DestroyEffectSlots and
// DoneDirectSound; it detaches itself from the game in any case.
class SoundOutput {
 public:
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  EffectMixer& Mixer() { return *mixer_; }
  // Null when no soundfont could be loaded: the music is silent.
  FluidMidiPlayer* TrackPlayer() { return track_.get(); }
  FluidMidiPlayer* BossPlayer() { return boss_.get(); }
  int Rate() const { return rate_; }
  int BufferFrames() const { return bufferFrames_; }
  const std::string& Soundfont() const { return soundfont_; }

 private:
  friend std::unique_ptr<SoundOutput> OpenSoundDevice(Game& g, const SoundOptions& options);
  class DeviceLock : public AudioLock {
   public:
    void Lock() override;
    void Unlock() override;
    uint32_t device = 0;
  };

  explicit SoundOutput(Game& g) : game_(g) {}
  static void Callback(void* self, uint8_t* stream, int length);

  Game& game_;
  DeviceLock lock_;
  int rate_ = 0;
  int bufferFrames_ = 0;
  std::string soundfont_;
  std::unique_ptr<EffectMixer> mixer_;
  std::unique_ptr<FluidMidiPlayer> track_, boss_;
};

// Opens the default audio device at process start and connects the effects
// and both music players to the game. Without a device it returns null and
// the game runs silently (SoundUnavailable 1); without a soundfont only the
// music is silent, with one warning on standard error.
std::unique_ptr<SoundOutput> OpenSoundDevice(Game& g, const SoundOptions& options = {});
