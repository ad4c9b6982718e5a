#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/attenuation.h"
#include "platform/audio_lock.h"
#include "sound/sound_backend.h"

// The effect voices of the game, mixed into interleaved stereo float output
// at the device rate. The game thread changes voices only under the audio
// lock; Mix runs on the audio thread, which holds that lock while it runs.
class EffectMixer : public SoundDevice {
 public:
  static constexpr int kSourceRate = 22050;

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
  uint64_t step_;  // source samples per output frame, 32.32 fixed point
  std::vector<Voice*> voices_;
};

// One voice: its own position, pan and volume over shared samples.
class EffectMixer::Voice : public SoundBuffer {
 public:
  Voice(EffectMixer& mixer, std::shared_ptr<const std::vector<uint8_t>> samples);
  ~Voice() override;

  bool IsPlaying() const override;
  void SetPan(int32_t pan) override;
  void SetVolume(int32_t volume) override;
  void PlayOnce() override;
  void Stop() override;
  void SetPosition(uint32_t sample) override;

  // Source samples already mixed; read under the lock.
  uint32_t Position() const;

 private:
  friend class EffectMixer;
  void MixInto(float* stereo, int frames, uint64_t step);
  void Forget() { mixer_ = nullptr; }

  EffectMixer* mixer_;
  std::shared_ptr<const std::vector<uint8_t>> samples_;
  uint64_t position_ = 0;  // 32.32 fixed point
  bool playing_ = false;
  int32_t pan_ = 0;
  int32_t volume_ = 0;
  StereoGain gain_;
};
