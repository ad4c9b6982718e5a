#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// What the effects need of an audio layer. The SDL2 mixer implements these;
// tests use the recording versions.

// One voice of an effect: 8-bit unsigned mono samples at 22050 per second.
// A voice that plays to its end stops and goes back to its start.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  virtual bool IsPlaying() const = 0;
  // Hundredths of a decibel: -10000 full left .. 10000 full right.
  virtual void SetPan(int32_t pan) = 0;
  // Hundredths of a decibel: 0 full, -10000 silent.
  virtual void SetVolume(int32_t volume) = 0;
  // Starts once (no looping) from the current position.
  virtual void PlayOnce() = 0;
  // Stops where it is; the position is kept.
  virtual void Stop() = 0;
  virtual void SetPosition(uint32_t sample) = 0;
};

// The effect device. Result codes are the layer's own, non-zero on failure.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // A master buffer holding a copy of the samples; null on failure.
  virtual std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& name,
                                                    std::span<const uint8_t> samples,
                                                    int32_t& result) = 0;
  // A further voice sharing the master's samples; null on failure.
  virtual std::unique_ptr<SoundBuffer> DuplicateBuffer(const SoundBuffer& master,
                                                       int32_t& result) = 0;
};
