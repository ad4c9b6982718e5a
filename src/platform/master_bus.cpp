/*
 * Mixes the game's sound effects and its two music players into one stereo stream, block by block,
 * and passes the sum through a limiter. The bus owns the players, while the game holds only raw
 * pointers to them, set by Connect or AttachMusic and cleared by Disconnect, so Disconnect has to
 * come before the bus goes. Volume and width changes are made under the audio lock.
 */
#include "platform/master_bus.h"

#include <algorithm>

#include "game/game.h"
#include "sound/effects.h"

namespace {

// Frames mixed at a time, so the music's scratch block is made once.
constexpr int kChunk = 512;
// The gains of the two groups at full volume. They leave room for several
// effects to start on the same sample on top of the music before the
// limiter has to act, and put the two groups at about equal loudness.
constexpr float kEffectsHeadroom = 0.7f;
constexpr float kMusicHeadroom = 0.5f;

}  // namespace

// Scales only the difference between the channels, so their sum stays the same: left 1, right 0 at
// width 0.5 gives 0.75 and 0.25. Width 0 is mono, 1 changes nothing.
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

// Squared, so 50 percent gives a gain of 0.25; values outside 0 to 100 are clamped first.
float VolumeGain(int percent) {
  const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return share * share;
}

MasterBus::MasterBus(AudioLock& lock, int rate, const std::string& soundfont,
                     std::string& musicError)
    : lock_(lock), mixer_(lock, rate), limiter_(rate), music_(2 * kChunk) {
  CreateMusicPlayers(lock, soundfont, rate, track_, boss_, musicError);
  SetVolumes(100, 100);
}

void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<FluidMidiPlayer>& track,
                        std::unique_ptr<FluidMidiPlayer>& boss, std::string& error) {
  error = soundfont.empty() ? "no General MIDI soundfont found" : "";
  if (!error.empty()) return;
  track = FluidMidiPlayer::Create(lock, soundfont, rate, error);
  if (track) boss = FluidMidiPlayer::Create(lock, soundfont, rate, error);
  // Both or neither: a track player without its boss player is dropped, and `error` keeps the
  // reason.
  if (!boss) track.reset();
}

void MasterBus::AttachMusic(Game& g, std::unique_ptr<FluidMidiPlayer> track,
                            std::unique_ptr<FluidMidiPlayer> boss) {
  {
    // Players replaced here are destroyed while the lock is still held.
    AudioLockGuard guard(lock_);
    track_ = std::move(track);
    boss_ = std::move(boss);
  }
  g.sound.trackPlayer = track_.get();
  g.sound.MediaPlayer1 = boss_.get();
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
  // 1200 frames go as 512, 512 and 176, so a chunk never outgrows music_.
  for (int done = 0; done < frames; done += kChunk)
    RenderChunk(stereo + 2 * done, std::min(kChunk, frames - done));
}

void MasterBus::RenderChunk(float* stereo, int frames) {
  mixer_.Mix(stereo, frames);
  // Done before the music is added, so only the effects are narrowed.
  if (stereoWidth_ < 1) NarrowStereo(stereo, frames, stereoWidth_);
  // RenderAdd adds to what is there, so the last chunk's music must be cleared.
  std::fill(music_.begin(), music_.begin() + 2 * frames, 0.0f);
  if (track_) track_->RenderAdd(music_.data(), frames);
  if (boss_) boss_->RenderAdd(music_.data(), frames);
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = stereo[i] * effectsGain_ + music_[static_cast<size_t>(i)] * musicGain_;
  limiter_.Process(stereo, frames);
}

void MasterBus::Connect(Game& g) {
  InitDirectSound(g.sound, &mixer_);
  g.sound.trackPlayer = track_.get();
  g.sound.MediaPlayer1 = boss_.get();
  g.sound.volumes = this;
}

void MasterBus::Disconnect(Game& g) {
  // Each pointer is cleared only if it is still this bus's own; another's stays connected.
  if (g.sound.device == &mixer_) DoneDirectSound(g.sound);
  if (g.sound.volumes == this) g.sound.volumes = nullptr;
  if (g.sound.trackPlayer == track_.get()) g.sound.trackPlayer = nullptr;
  if (g.sound.MediaPlayer1 == boss_.get()) {
    g.sound.MediaPlayer1 = nullptr;
    g.sound.BossMusicLoaded = false;
  }
}
