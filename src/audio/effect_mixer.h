#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "audio/attenuation.h"
#include "audio/audio_lock.h"
#include "ports/effect_voices.h"

// The effect voices of the game, mixed into interleaved stereo float output
// at the device rate. Every effect is converted to that rate once, when its
// buffer is made. The game thread changes voices only under the audio lock;
// Mix runs on the audio thread, which holds that lock while it runs.
class EffectMixer : public SoundDevice {
 public:
  static constexpr int kSourceRate = 22050;
  // A voice stopped while it sounds dies away over this long instead of
  // breaking off.
  static constexpr int kFadeMs = 4;

  EffectMixer(AudioLock& lock, int outputRate);
  ~EffectMixer() override;
  EffectMixer(const EffectMixer&) = delete;
  EffectMixer& operator=(const EffectMixer&) = delete;

  std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& name,
                                            std::span<const uint8_t> samples,
                                            int32_t& result) override;
  std::unique_ptr<SoundBuffer> DuplicateBuffer(const SoundBuffer& master, int32_t& result) override;

  // Overwrites `frames` stereo frames with the sum of the sounding voices.
  // Audio thread only (or with the lock held).
  void Mix(float* stereo, int frames);

  int OutputRate() const { return outputRate_; }
  static constexpr int32_t kEmptyBuffer = 1;

  class Voice;

 private:
  friend class Voice;
  AudioLock& lock_;
  int outputRate_;
  int fadeFrames_;
  std::vector<Voice*> voices_;
};

// One voice: its own position, pan and volume over shared samples.
class EffectMixer::Voice : public SoundBuffer {
 public:
  Voice(EffectMixer& mixer, std::shared_ptr<const std::vector<float>> samples);
  ~Voice() override;

  bool IsPlaying() const override;
  void SetPan(int32_t pan) override;
  void SetVolume(int32_t volume) override;
  void PlayOnce() override;
  // Stops at once for the game; what was sounding fades out on its own.
  void Stop() override;
  void SetPosition(uint32_t sample) override;

  // Source samples already mixed; read under the lock.
  uint32_t Position() const;

 private:
  friend class EffectMixer;
  void MixInto(float* stereo, int frames);
  void MixFade(float* stereo, int frames);
  bool Active() const { return playing_ || fadeLeft_ > 0; }
  void Forget() { mixer_ = nullptr; }

  EffectMixer* mixer_;
  std::shared_ptr<const std::vector<float>> samples_;
  size_t position_ = 0;  // in output frames
  bool playing_ = false;
  int32_t pan_ = 0;
  int32_t volume_ = 0;
  StereoGain gain_;
  // The tail of the last stop: where it was, how many frames are left, and
  // the gain it sounded at.
  size_t fadePosition_ = 0;
  int fadeLeft_ = 0;
  StereoGain fadeGain_;
};
