#include "render_audio.h"

#include <algorithm>
#include <vector>

#include "platform/fluid_midi_player.h"
#include "platform/offline_sound.h"
#include "wav_file.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunk = 1024;
// The reverb and the last notes ring on after the music has finished.
constexpr int kTailFrames = kRate * 3 / 2;
// The master bus's music headroom at full volume, so that a rendering is as
// loud as the music in the game.
constexpr float kBusMusicGain = 0.5f;

void RenderFrames(FluidMidiPlayer& player, size_t frames, std::vector<int16_t>& out) {
  std::vector<float> block(2 * kChunk);
  for (size_t done = 0; done < frames;) {
    const int count = static_cast<int>(std::min<size_t>(kChunk, frames - done));
    std::fill(block.begin(), block.end(), 0.0f);
    player.RenderAdd(block.data(), count);
    std::transform(block.begin(), block.begin() + 2 * count, std::back_inserter(out),
                   [](float sample) { return ToInt16(sample * kBusMusicGain); });
    done += static_cast<size_t>(count);
  }
}

}  // namespace

double RenderMidiToWav(const std::string& midiPath, const std::string& wavPath,
                       const std::string& soundfont, double passes) {
  NoAudioLock lock;
  std::string error;
  const auto player = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
  if (!player || !player->Open(midiPath).empty()) return -1.0;
  player->Play();
  const auto frames = static_cast<size_t>(static_cast<double>(player->LengthFrames()) * passes);
  std::vector<int16_t> out;
  RenderFrames(*player, frames, out);
  player->Stop();
  RenderFrames(*player, kTailFrames, out);
  if (!WriteStereoWav(wavPath, out, kRate)) return -1.0;
  return static_cast<double>(frames) / kRate;
}
