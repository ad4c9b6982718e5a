/*
 * Plays the game's 8-bit effects by summing voices into one float block. The caller owns each
 * voice, while the mixer keeps plain pointers in `voices_`, which a voice enters when constructed
 * and leaves when destroyed. Voice methods take the audio lock themselves; Mix takes none and
 * relies on its caller holding it.
 */
#include "platform/effect_mixer.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFractionBits = 32;

// Unsigned samples are silent at 128: 0 gives -1.0, 128 gives 0.0 and 255 about 0.992.
float SampleValue(uint8_t sample) {
  return (static_cast<float>(sample) - 128.0f) / 128.0f;
}

}  // namespace

// At an output rate of 44100 the step is 0.5 source samples, 0x80000000 in fixed point. The rate
// is a divisor and must be above zero.
EffectMixer::EffectMixer(AudioLock& lock, int outputRate)
    : lock_(lock),
      outputRate_(outputRate),
      step_((uint64_t{kSourceRate} << kFractionBits) / static_cast<uint64_t>(outputRate)) {}

// Voices may outlive the mixer: once forgotten, their methods return early and their destructor
// leaves `voices_` alone.
EffectMixer::~EffectMixer() {
  AudioLockGuard guard(lock_);
  for (Voice* voice : voices_) voice->Forget();
}

std::unique_ptr<SoundBuffer> EffectMixer::CreateBuffer(const std::string& name,
                                                       std::span<const uint8_t> samples,
                                                       int32_t& result) {
  (void)name;
  // MixInto needs at least one sample: it subtracts one from the size and reads the last element.
  if (samples.empty()) {
    result = kEmptyBuffer;
    return nullptr;
  }
  result = 0;
  return std::make_unique<Voice>(
      *this, std::make_shared<const std::vector<uint8_t>>(samples.begin(), samples.end()));
}

std::unique_ptr<SoundBuffer> EffectMixer::DuplicateBuffer(const SoundBuffer& master,
                                                          int32_t& result) {
  // The copy shares the master's samples but starts with its own default position, pan and volume.
  result = 0;
  // Only this mixer's voices are ever handed back to it.
  return std::make_unique<Voice>(*this, static_cast<const Voice&>(master).samples_);
}

void EffectMixer::Mix(float* stereo, int frames) {
  std::fill(stereo, stereo + 2 * static_cast<ptrdiff_t>(frames), 0.0f);
  for (Voice* voice : voices_)
    if (voice->playing_) voice->MixInto(stereo, frames, step_);
}

EffectMixer::Voice::Voice(EffectMixer& mixer, std::shared_ptr<const std::vector<uint8_t>> samples)
    : mixer_(&mixer), samples_(std::move(samples)) {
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
  // Worked out from both values, so pan and volume can be set in either order, and mixing only
  // reads the result.
  gain_ = VoiceGain(pan_, volume_);
}

void EffectMixer::Voice::SetVolume(int32_t volume) {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  volume_ = volume;
  gain_ = VoiceGain(pan_, volume_);
}

// Does not rewind: a voice stopped halfway goes on from there, and one already playing is
// unaffected.
void EffectMixer::Voice::PlayOnce() {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  playing_ = true;
}

void EffectMixer::Voice::Stop() {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  playing_ = false;
}

void EffectMixer::Voice::SetPosition(uint32_t sample) {
  if (mixer_ == nullptr) return;
  AudioLockGuard guard(mixer_->lock_);
  // A position past the end is clamped to it; the next mix of the playing voice then adds nothing,
  // stops it and rewinds.
  position_ = uint64_t{std::min<uint32_t>(sample, static_cast<uint32_t>(samples_->size()))}
              << kFractionBits;
}

uint32_t EffectMixer::Voice::Position() const {
  if (mixer_ == nullptr) return 0;
  AudioLockGuard guard(mixer_->lock_);
  return static_cast<uint32_t>(position_ >> kFractionBits);
}

// Linear interpolation between neighbouring samples. A voice stops and
// rewinds the moment its last sample is mixed, so the next play starts from
// the beginning and the status is exact between two mixes.
void EffectMixer::Voice::MixInto(float* stereo, int frames, uint64_t step) {
  static const std::array<float, 256> kLevels = [] {
    std::array<float, 256> levels{};
    for (int i = 0; i < 256; ++i) levels[i] = SampleValue(static_cast<uint8_t>(i));
    return levels;
  }();
  const std::vector<uint8_t>& samples = *samples_;
  const uint64_t end = uint64_t{samples.size()} << kFractionBits;
  // The last sample has no right-hand neighbour: it is held, not interpolated.
  const uint64_t lastPair = (uint64_t{samples.size()} - 1) << kFractionBits;
  const float left = gain_.left, right = gain_.right;
  int frame = 0;
  // Halfway between samples 128 and 192 the levels are 0.0 and 0.5, so the value is 0.25. A
  // one-sample sound skips this loop.
  for (; frame < frames && position_ < lastPair; ++frame) {
    const size_t index = static_cast<size_t>(position_ >> kFractionBits);
    const float fraction = static_cast<float>(position_ & 0xFFFFFFFFu) * 0x1p-32f;
    const float current = kLevels[samples[index]];
    const float value = current + (kLevels[samples[index + 1]] - current) * fraction;
    stereo[2 * frame] += value * left;
    stereo[2 * frame + 1] += value * right;
    position_ += step;
  }
  const float last = kLevels[samples.back()];
  for (; frame < frames && position_ < end; ++frame) {
    stereo[2 * frame] += last * left;
    stereo[2 * frame + 1] += last * right;
    position_ += step;
  }
  // Reached with the block full or the sound over; in the second case the remaining frames keep
  // what other voices added.
  if (position_ < end) return;
  playing_ = false;
  position_ = 0;
}
