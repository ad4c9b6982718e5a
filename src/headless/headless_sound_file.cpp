/*
 * Renders a play's sound frame by frame into a WAV file while holding back the newest kFadeSamples
 * samples, because the end of the play is not known until Close. Open comes first; FramePresented
 * then appends whatever exceeds the held tail, and Close or Abandon drops the sound source before
 * dealing with that tail.
 */
#include "headless/headless_sound_file.h"

#include <cstdio>

#include "game/game.h"
#include "platform/soundfont.h"
#include "ports/launcher_window.h"
#include "records/sound_settings.h"

namespace {

// Interleaved samples of the closing fade.
constexpr size_t kFadeSamples = 2 * OfflineSound::kRate / 2;

// Fades the samples out to silence along a quadratic curve.
void FadeOut(std::vector<int16_t>& samples) {
  const size_t frames = samples.size() / 2;
  for (size_t i = 0; i < frames; ++i) {
    // The divisor is one more than the frame count, so even the first frame is slightly lowered: 3
    // frames get 3/4, 2/4 and 1/4, which squared give 0.5625, 0.25 and 0.0625.
    const double left = static_cast<double>(frames - i) / static_cast<double>(frames + 1);
    for (size_t c = 0; c < 2; ++c)
      samples[2 * i + c] = static_cast<int16_t>(samples[2 * i + c] * left * left);
  }
}

}  // namespace

bool HeadlessSoundFile::Open(Game& g, const std::string& path, std::string& error) {
  path_ = path;
  if (!file_.Open(path, OfflineSound::kRate)) {
    error = "cannot write " + path;
    return false;
  }
  std::string warning;
  const SoundSettings settings = ReadSoundSettings(ReadGameSettings(g.records));
  sound_ = std::make_unique<OfflineSound>(g, FindSoundfont(settings.SoundFont), warning);
  if (!warning.empty()) std::fprintf(stderr, "tessara: %s; the music is off\n", warning.c_str());
  ApplySoundSettings(g.sound.volumes, *g.launcher, g.s.MusicOff, settings);
  return true;
}

bool HeadlessSoundFile::Close(std::string& error) {
  sound_.reset();
  FadeOut(held_);
  file_.Append(held_);
  held_.clear();
  if (file_.Close()) return true;
  error = "cannot write " + path_;
  return false;
}

void HeadlessSoundFile::FramePresented(Game& g) {
  inner_.FramePresented(g);
  // With no sound source, as after Close, the wrapped observer still gets its call.
  if (!sound_) return;
  const std::span<const int16_t> samples = sound_->FramePassedInt16(frameMs_);
  held_.insert(held_.end(), samples.begin(), samples.end());
  if (held_.size() <= kFadeSamples) return;
  // With kFadeSamples + 400 samples held, the oldest 400 are written now.
  const auto due = static_cast<std::ptrdiff_t>(held_.size() - kFadeSamples);
  // A sound file that cannot be written whole ends the play.
  if (!file_.Append(std::span<const int16_t>(held_.data(), static_cast<size_t>(due))))
    g.s.StopPlay = true;
  held_.erase(held_.begin(), held_.begin() + due);
}

void HeadlessSoundFile::Abandon() {
  sound_.reset();
  held_.clear();
  file_.Abandon();
}
