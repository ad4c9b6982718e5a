#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_lock.h"
#include "platform/effect_mixer.h"
#include "platform/fluid_midi_player.h"
#include "platform/soft_limiter.h"
#include "ports/volume_control.h"

struct Game;

// Everything the game hears, summed in one place: the effect voices and the
// two music players, each group at its own gain under fixed headroom, then a
// soft limiter. The sound device and the offline render both pull from it.
class MasterBus : public VolumeControl {
 public:
  // The effects and, when `soundfont` can be loaded, the two music players.
  // Without them the music is silent and `musicError` says why.
  MasterBus(AudioLock& lock, int rate, const std::string& soundfont, std::string& musicError);
  ~MasterBus() override;
  MasterBus(const MasterBus&) = delete;
  MasterBus& operator=(const MasterBus&) = delete;

  // Overwrites `frames` interleaved stereo frames with the limited mix.
  // Audio thread only (or with the lock held).
  void Render(float* stereo, int frames);

  // The player's volumes, 0 (silent) to 100 (full); taken on the next block.
  void SetVolumes(int effectsPercent, int musicPercent) override;
  // The effects' stereo width, 0 (mono) to 100 (their own pans).
  void SetStereoWidth(int percent) override;

  // Hands the effects and music to the game, as the launcher's start-up
  // expects to find them; Disconnect takes back whatever is still ours.
  void Connect(Game& g);
  void Disconnect(Game& g);
  // Puts music players loaded later (off the game's thread) in place and
  // hands them to the game.
  void AttachMusic(Game& g, std::unique_ptr<FluidMidiPlayer> track,
                   std::unique_ptr<FluidMidiPlayer> boss);

  EffectMixer& Mixer() { return mixer_; }
  // Null when the music is silent.
  FluidMidiPlayer* TrackPlayer() { return track_.get(); }
  FluidMidiPlayer* BossPlayer() { return boss_.get(); }
  int Rate() const { return mixer_.OutputRate(); }

 private:
  void RenderChunk(float* stereo, int frames);

  AudioLock& lock_;
  EffectMixer mixer_;
  std::unique_ptr<FluidMidiPlayer> track_, boss_;
  SoftLimiter limiter_;
  float effectsGain_ = 0, musicGain_ = 0;
  float stereoWidth_ = 1;
  std::vector<float> music_;
};

// Both music players on the soundfont; neither, with the reason in `error`,
// when it cannot be loaded.
void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<FluidMidiPlayer>& track,
                        std::unique_ptr<FluidMidiPlayer>& boss, std::string& error);

// Brings each frame's two channels toward their middle: width 1 leaves them,
// 0 makes both the mean.
void NarrowStereo(float* stereo, int frames, float width);

// Linear gain of a volume setting of 0 to 100: a square law, so the lower
// half of the scale still covers the quiet end.
float VolumeGain(int percent);
