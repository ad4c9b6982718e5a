#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ports/effect_voices.h"

class DataFiles;
class Host;
struct SoundSystem;

// A failure of the sound device while an effect is built, carrying the
// device's result code in its message. The launcher shows it in an error box.
struct SoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Effect files are read raw: a 100-byte header is skipped, at most this many
// bytes are read, and the last ten bytes read are set to 129 so every effect
// ends on the same quiet level.
constexpr size_t kEffectHeaderBytes = 100;
constexpr size_t kEffectMaxFileBytes = 100000;
constexpr size_t kEffectTailBytes = 10;
constexpr uint8_t kEffectTailSample = 129;
constexpr int kVoicesPerEffect = 10;

// The samples of an effect file after the rule above; false when the file
// cannot be opened. A file of 100 bytes or less gives no samples.
bool ReadEffectFile(const std::string& fileName, std::vector<uint8_t>& samples);

// One effect held in a master buffer.
class TDSSound {
 public:
  // Loads the effect; ends the game when the file is missing, throws
  // SoundError when the device refuses the buffer. Does nothing when sound
  // is unavailable. The host (when there is one) runs its pending events
  // while the buffer is built.
  TDSSound(SoundSystem& sound, DataFiles& files, Host* host, const std::string& fileName);
  virtual ~TDSSound();
  TDSSound(const TDSSound&) = delete;
  TDSSound& operator=(const TDSSound&) = delete;

  virtual void Play();
  virtual void Stop();

 protected:
  // An effect that never sounds: no buffer.
  explicit TDSSound(SoundSystem& sound) : sound_(sound) {}

  SoundSystem& sound_;
  std::unique_ptr<SoundBuffer> Buffer;
};

// An effect with ten voices taken strictly in turn, so up to ten copies of it
// can sound at once.
class TDSPolySound : public TDSSound {
 public:
  TDSPolySound(SoundSystem& sound, DataFiles& files, Host* host, const std::string& fileName);
  // A silent effect, standing in until the real slots are created.
  explicit TDSPolySound(SoundSystem& sound);
  ~TDSPolySound() override;

  // Starts the voice whose turn it is, unless it is still sounding; applies
  // and then clears EffectPan and EffectVolume.
  void Play() override;
  // Stops every voice and rewinds it.
  void Stop() override;

  int32_t NextVoice = 1;

 private:
  void DuplicateVoices();

  std::array<std::unique_ptr<SoundBuffer>, kVoicesPerEffect + 1> Voices;  // 1..10
};
