#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "audio/master_bus.h"

struct Game;

struct SoundOptions {
  // A soundfont to try before the environment and the usual places.
  std::string soundfont;
  // Frames per audio callback: the latency of an effect, at most one of these.
  int bufferFrames = 512;
  // The music players are made later by LoadMusicInBackground, so that a
  // large soundfont does not hold up the start.
  bool musicLater = false;
};

// The audio device of the process: the master bus played through one SDL2
// output. Destroy it after DestroyEffectSlots and DoneDirectSound; it
// detaches itself from the game in any case.
class SoundOutput {
 public:
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  EffectMixer& Mixer() { return bus_->Mixer(); }
  MasterBus& Bus() { return *bus_; }
  // Null when no soundfont could be loaded: the music is silent.
  RenderedMidiPlayer* TrackPlayer() { return bus_->TrackPlayer(); }
  RenderedMidiPlayer* BossPlayer() { return bus_->BossPlayer(); }
  int Rate() const { return rate_; }
  int BufferFrames() const { return bufferFrames_; }
  const std::string& Soundfont() const { return soundfont_; }

  // Loads the soundfont into both music players on a thread of its own and
  // calls `loaded` on that thread when done. AttachMusic, on the game's
  // thread, then hands the players to the game.
  void LoadMusicInBackground(std::function<void()> loaded);
  void AttachMusic();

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
  std::unique_ptr<MasterBus> bus_;
  std::thread loader_;
  std::unique_ptr<RenderedMidiPlayer> loadedTrack_, loadedBoss_;  // the boss's goes first
  std::string loadError_;
};

// Opens the default audio device at process start and connects the effects
// and both music players to the game. Without a device it returns null and
// the game runs silently (SoundUnavailable 1); without a soundfont only the
// music is silent, with one warning on standard error.
std::unique_ptr<SoundOutput> OpenSoundDevice(Game& g, const SoundOptions& options = {});
