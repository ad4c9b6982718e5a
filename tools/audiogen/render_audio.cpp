/*
 * Renders a MIDI file offline with FluidSynth, opening no audio device. The player advances as the
 * synth produces samples, so asking for chunk after chunk moves the music along as fast as it can
 * be computed. All samples gather in memory; the length is noted when the player finishes, then
 * the tail is added and the WAV written.
 */
#include "render_audio.h"

#include <fluidsynth.h>

#include <algorithm>
#include <vector>

#include "wav_file.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunk = 1024;
// The reverb and the last notes ring on after the player has finished.
constexpr int kTailFrames = kRate * 3 / 2;
// The game's synth gain, so a rendering sounds as the game plays it.
constexpr double kGain = 0.5;

bool Finished(fluid_player_t* player) {
  if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;
  const int total = fluid_player_get_total_ticks(player);
  // A total of zero is not taken for the end, so rendering goes on until the player knows the
  // length.
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

void RenderChunk(fluid_synth_t* synth, std::vector<int16_t>& out) {
  const size_t at = out.size();
  out.resize(at + 2 * kChunk);
  // Both channels go into one buffer: left from offset 0, right from offset 1, each skipping two
  // samples.
  fluid_synth_write_s16(synth, kChunk, out.data() + at, 0, 2, out.data() + at, 1, 2);
}

}  // namespace

double RenderMidiToWav(const std::string& midiPath, const std::string& wavPath,
                       const std::string& soundfont) {
  // Debug and information messages are dropped; warnings and errors still appear.
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setnum(settings, "synth.gain", kGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  double seconds = -1.0;
  // Any failure from here on leaves `seconds` negative and falls through to the clean-up.
  if (synth != nullptr && fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED) {
    player = new_fluid_player(synth);
    if (player != nullptr && fluid_player_add(player, midiPath.c_str()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
      std::vector<int16_t> out;
      while (!Finished(player)) RenderChunk(synth, out);
      // Taken before the tail is added, and exact to one chunk, about 23 milliseconds.
      seconds = static_cast<double>(out.size() / 2) / kRate;
      fluid_player_stop(player);
      while (out.size() / 2 < static_cast<size_t>(seconds * kRate) + kTailFrames)
        RenderChunk(synth, out);
      if (!WriteStereoWav(wavPath, out, kRate)) seconds = -1.0;
    }
  }
  // The player uses the synth and the synth uses the settings, so they are deleted in that order.
  if (player != nullptr) delete_fluid_player(player);
  if (synth != nullptr) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return seconds;
}
