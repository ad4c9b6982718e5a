#pragma once

#include <memory>
#include <vector>

#include "audio/audio_lock.h"
#include "audio/effect_mixer.h"
#include "audio/rendered_midi_player.h"
#include "audio/soft_limiter.h"
#include "ports/volume_control.h"

// Everything the game hears, summed in one place: the effect voices and the
// two music players, each group at its own gain under fixed headroom, then a
// soft limiter. The sound device and the offline render both pull from it.
class MasterBus : public VolumeControl {
 public:
  // The effects, and no music until SetMusic brings the players.
  MasterBus(AudioLock& lock, int rate);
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

  // Puts the stage and boss music players in place, under the lock; null
  // players leave that music silent.
  void SetMusic(std::unique_ptr<RenderedMidiPlayer> track,
                std::unique_ptr<RenderedMidiPlayer> boss);

  EffectMixer& Mixer() { return mixer_; }
  // Null when the music is silent.
  RenderedMidiPlayer* TrackPlayer() { return track_.get(); }
  RenderedMidiPlayer* BossPlayer() { return boss_.get(); }
  int Rate() const { return mixer_.OutputRate(); }

 private:
  void RenderChunk(float* stereo, int frames);

  AudioLock& lock_;
  EffectMixer mixer_;
  std::unique_ptr<RenderedMidiPlayer> track_, boss_;  // the boss's goes first
  SoftLimiter limiter_;
  float effectsGain_ = 0, musicGain_ = 0;
  float stereoWidth_ = 1;
  std::vector<float> music_;
};

// Brings each frame's two channels toward their middle: width 1 leaves them,
// 0 makes both the mean.
void NarrowStereo(float* stereo, int frames, float width);

// Linear gain of a volume setting of 0 to 100: a square law, so the lower
// half of the scale still covers the quiet end.
float VolumeGain(int percent);
