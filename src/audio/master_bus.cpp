#include "audio/master_bus.h"

#include <algorithm>

namespace {

// Frames mixed at a time, so the music's scratch block is made once.
constexpr int kChunk = 512;
// The gains of the two groups at full volume. They leave room for several
// effects to start on the same sample on top of the music before the
// limiter has to act, and put the two groups at about equal loudness.
constexpr float kEffectsHeadroom = 0.7f;
constexpr float kMusicHeadroom = 0.5f;

}  // namespace

void NarrowStereo(float* stereo, int frames, float width) {
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float mid = (left + right) / 2;
    const float side = (left - right) / 2 * width;
    left = mid + side;
    right = mid - side;
  }
}

float VolumeGain(int percent) {
  const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return share * share;
}

MasterBus::MasterBus(AudioLock& lock, int rate)
    : lock_(lock), mixer_(lock, rate), limiter_(rate), music_(2 * kChunk) {
  SetVolumes(100, 100);
}

void MasterBus::SetMusic(std::unique_ptr<RenderedMidiPlayer> track,
                         std::unique_ptr<RenderedMidiPlayer> boss) {
  AudioLockGuard guard(lock_);
  boss_.reset();  // it may play the track player's soundfont, so it goes first
  track_ = std::move(track);
  boss_ = std::move(boss);
}

MasterBus::~MasterBus() = default;

void MasterBus::SetVolumes(int effectsPercent, int musicPercent) {
  AudioLockGuard guard(lock_);
  effectsGain_ = kEffectsHeadroom * VolumeGain(effectsPercent);
  musicGain_ = kMusicHeadroom * VolumeGain(musicPercent);
}

void MasterBus::SetStereoWidth(int percent) {
  AudioLockGuard guard(lock_);
  stereoWidth_ = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

void MasterBus::Render(float* stereo, int frames) {
  for (int done = 0; done < frames; done += kChunk)
    RenderChunk(stereo + 2 * done, std::min(kChunk, frames - done));
}

void MasterBus::RenderChunk(float* stereo, int frames) {
  mixer_.Mix(stereo, frames);
  if (stereoWidth_ < 1) NarrowStereo(stereo, frames, stereoWidth_);
  std::fill(music_.begin(), music_.begin() + 2 * frames, 0.0f);
  if (track_) track_->RenderAdd(music_.data(), frames);
  if (boss_) boss_->RenderAdd(music_.data(), frames);
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = stereo[i] * effectsGain_ + music_[static_cast<size_t>(i)] * musicGain_;
  limiter_.Process(stereo, frames);
}
