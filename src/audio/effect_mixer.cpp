/*
 * Plays effects by summing sample arrays that were resampled beforehand into one stereo buffer.
 * CreateBuffer prepares the samples, and the voices made there and in DuplicateBuffer enter
 * themselves in the mixer's list, which Mix walks. Control calls on a voice only change its state
 * under the lock; the next Mix turns that state into sound. Mixer and voices may be destroyed in
 * either order, since each side's destructor undoes the link to the other.
 */
#include "audio/effect_mixer.h"

#include <algorithm>

#include "audio/effect_mix.h"
#include "audio/effect_resampler.h"

namespace {

// The samples added to both channels at their gains. The buffers never
// overlap, which lets the compiler work on several frames at once.
void AddScaled(const float* __restrict from, size_t count, StereoGain gain,
               float* __restrict stereo) {
  for (size_t i = 0; i < count; ++i) {
    stereo[2 * i] += from[i] * gain.left;
    stereo[2 * i + 1] += from[i] * gain.right;
  }
}

}  // namespace

// The fade length is at least one frame because MixFade divides by it. At 44100 Hz, 4 ms makes 176
// frames.
EffectMixer::EffectMixer(AudioLock& lock, int outputRate)
    : lock_(lock), outputRate_(outputRate), fadeFrames_(std::max(1, outputRate * kFadeMs / 1000)) {}

EffectMixer::~EffectMixer() {
  AudioLockGuard guard(lock_);
  // A voice that outlives the mixer keeps a null pointer from here on, so its later calls return
  // early instead of reaching a dead lock or list.
  for (Voice* voice : voices_) voice->Forget();
}

std::unique_ptr<SoundBuffer> EffectMixer::CreateBuffer(const std::string& name,
                                                       std::span<const uint8_t> samples,
                                                       int32_t& result) {
  std::vector<float> resampled = ResampleEffect(samples, kSourceRate, outputRate_);
  const float gain = EffectGain(name);
  // The file's own gain is baked into the samples, so duplicates inherit it and the voice gain
  // carries pan and volume alone.
  for (float& level : resampled) level *= gain;
  auto levels = std::make_shared<const std::vector<float>>(std::move(resampled));
  // Levels are empty when the input had no samples or when the resampler failed; both give the
  // same result code.
  if (levels->empty()) {
    result = kEmptyBuffer;
    return nullptr;
  }
  result = 0;
  return std::make_unique<Voice>(*this, std::move(levels));
}

std::unique_ptr<SoundBuffer> EffectMixer::DuplicateBuffer(const SoundBuffer& master,
                                                          int32_t& result) {
  result = 0;
  // Only this mixer's voices are ever handed back to it.
  return std::make_unique<Voice>(*this, static_cast<const Voice&>(master).samples_);
}

void EffectMixer::Mix(float* stereo, int frames) {
  std::fill(stereo, stereo + 2 * static_cast<ptrdiff_t>(frames), 0.0f);
  for (Voice* voice : voices_)
    if (voice->Active()) voice->MixInto(stereo, frames);
}

EffectMixer::Voice::Voice(EffectMixer& mixer, std::shared_ptr<const std::vector<float>> samples)
    : mixer_(&mixer), samples_(std::move(samples)) {
  // The audio thread may be walking the voice list, so it grows and shrinks only under the lock.
  AudioLockGuard guard(mixer_->lock_);
  mixer_->voices_.push_back(this);
}

EffectMixer::Voice::~Voice() {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  std::erase(mixer_->voices_, this);
}

bool EffectMixer::Voice::IsPlaying() const {
  if (mixer_ == nullptr) return false;
  AudioLockGuard guard(mixer_->lock_);
  return playing_;
}

void EffectMixer::Voice::SetPan(int32_t pan) {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  pan_ = pan;
  gain_ = VoiceGain(pan_, volume_);
}

void EffectMixer::Voice::SetVolume(int32_t volume) {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  volume_ = volume;
  gain_ = VoiceGain(pan_, volume_);
}

void EffectMixer::Voice::PlayOnce() {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  // Playback goes on from the current position: Stop does not rewind, so a restart from the
  // beginning needs SetPosition(0) first.
  playing_ = true;
}

// A voice that has not yet been heard since it started stops in silence.
void EffectMixer::Voice::Stop() {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  // A second Stop finds playing_ false and leaves a running fade alone. The tail keeps its own
  // position and gain, so the voice can be moved, repanned or started again while the old sound
  // dies away.
  if (playing_ && position_ > 0) {
    fadePosition_ = position_;
    fadeLeft_ = mixer_->fadeFrames_;
    fadeGain_ = gain_;
  }
  playing_ = false;
}

void EffectMixer::Voice::SetPosition(uint32_t sample) {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  // Source samples become output frames: at 48000 Hz, sample 100 becomes frame 217. The clamp
  // below keeps the position within the samples, which the subtraction in MixInto relies on to not
  // wrap around.
  const uint64_t frame =
      uint64_t{sample} * static_cast<uint64_t>(mixer_->outputRate_) / kSourceRate;
  position_ = static_cast<size_t>(std::min<uint64_t>(frame, samples_->size()));
}

uint32_t EffectMixer::Voice::Position() const {
  if (mixer_ == nullptr) return 0;
  AudioLockGuard guard(mixer_->lock_);
  // Both conversions round down, so a position may read back one lower than it was set: frame 217
  // at 48000 Hz gives 99, not 100.
  return static_cast<uint32_t>(uint64_t{position_} * kSourceRate /
                               static_cast<uint64_t>(mixer_->outputRate_));
}

// A voice stops and rewinds the moment its last sample is mixed, so the next
// play starts from the beginning and the status is exact between two mixes.
void EffectMixer::Voice::MixInto(float* stereo, int frames) {
  // The fade comes before the playing check because a stopped voice may still have a tail to
  // finish.
  if (fadeLeft_ > 0) MixFade(stereo, frames);
  if (!playing_) return;
  const std::vector<float>& samples = *samples_;
  const size_t count = std::min(static_cast<size_t>(frames), samples.size() - position_);
  AddScaled(samples.data() + position_, count, gain_, stereo);
  position_ += count;
  if (position_ < samples.size()) return;
  playing_ = false;
  position_ = 0;
}

// The stopped sound goes on under a straight ramp down to silence.
void EffectMixer::Voice::MixFade(float* stereo, int frames) {
  const std::vector<float>& samples = *samples_;
  const float step = 1.0f / static_cast<float>(mixer_->fadeFrames_);
  const int count = static_cast<int>(
      std::min<size_t>({static_cast<size_t>(frames), static_cast<size_t>(fadeLeft_),
                        samples.size() - fadePosition_}));
  for (int i = 0; i < count; ++i) {
    // The factor falls by one step per frame and reaches exactly 0 on the last: with 176 frames it
    // runs from 175/176 down to 0/176. Since fadeLeft_ carries over, the ramp continues unbroken
    // across blocks.
    const float value = samples[fadePosition_ + static_cast<size_t>(i)] *
                        static_cast<float>(fadeLeft_ - i - 1) * step;
    stereo[2 * i] += value * fadeGain_.left;
    stereo[2 * i + 1] += value * fadeGain_.right;
  }
  fadePosition_ += static_cast<size_t>(count);
  // If the samples run out before the ramp does, the fade ends here; otherwise the voice would
  // stay active with nothing left to mix.
  fadeLeft_ = fadePosition_ < samples.size() ? fadeLeft_ - count : 0;
}
