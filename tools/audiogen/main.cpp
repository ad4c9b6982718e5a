// Writes the game's sound effects and music into the game folder:
//   tessara_audiogen --out DIR
// renders the music to WAV files for listening:
//   tessara_audiogen --render-audio DIR [--soundfont FILE]
// and measures a rendered mix (peak, clamped samples, loudness, stereo image,
// DC), or how one stem stands out from another in 3 s windows:
//   tessara_audiogen --measure FILE.wav [--against BED.wav]
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "audio/sound_measure.h"
#include "effect_synth.h"
#include "platform/soundfont.h"
#include "render_audio.h"
#include "song.h"
#include "stereo_measure.h"
#include "wav_file.h"

namespace {

constexpr double kBalanceWindowSeconds = 3;
// Windows where the part stands out more than this are listed by time.
constexpr double kLoudWindowLu = 6;

// Stops at the first effect that cannot be written and leaves the earlier files in place. A song
// that cannot be written throws instead, and main turns that into the same exit code.
int WriteAssets(const std::string& dir) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    if (!WriteEffectWav(dir + "/" + recipe.fileName, recipe.make())) {
      std::fprintf(stderr, "audiogen: cannot write %s/%s\n", dir.c_str(), recipe.fileName);
      return 1;
    }
  }
  for (const Song& song : GameSongs()) WriteMidiFile(song, dir + "/" + song.fileName);
  return 0;
}

// Each song goes through a MIDI file in the same folder, which replaces any file of that name and
// stays beside the WAV file made from it.
int RenderAudio(const std::string& dir, const std::string& soundfontSetting) {
  const std::string soundfont = FindSoundfont(soundfontSetting);
  if (soundfont.empty()) {
    std::fprintf(stderr, "audiogen: no General MIDI soundfont found (set TESSARA_SOUNDFONT)\n");
    return 1;
  }
  std::printf("soundfont %s\n", soundfont.c_str());
  for (const Song& song : GameSongs()) {
    const std::string midi = dir + "/" + song.fileName;
    WriteMidiFile(song, midi);
    // Swaps the last four characters, so "x.mid" gives "x.wav"; a song's file name has to end in a
    // dot and three letters.
    const std::string wav = midi.substr(0, midi.size() - 4) + ".wav";
    const double seconds = RenderMidiToWav(midi, wav, soundfont);
    if (seconds < 0) {
      std::fprintf(stderr, "audiogen: cannot render %s\n", midi.c_str());
      return 1;
    }
    // Rounded before it is split into minutes and seconds, so 119.6 s becomes 120 and prints as
    // 2:00, not 1:60.
    const int whole = static_cast<int>(seconds + 0.5);
    std::printf("%-12s %d:%02d (%.1f s) -> %s\n", song.fileName.c_str(), whole / 60, whole % 60,
                seconds, wav.c_str());
  }
  return 0;
}

// Reports the failure itself, so callers only have to return 1.
bool ReadOrSay(const std::string& path, StereoSamples& samples) {
  if (ReadStereoWav(path, samples)) return true;
  std::fprintf(stderr, "audiogen: %s is not a 16-bit stereo WAV file\n", path.c_str());
  return false;
}

int MeasureWav(const std::string& path) {
  StereoSamples samples;
  if (!ReadOrSay(path, samples)) return 1;
  const MixMeasure m = Measure(samples);
  const StereoImage image = MeasureImage(samples);
  // Left and right samples alternate, so the length is half the sample count over the rate:
  // 2,646,000 samples at 44,100 per second last 30 s.
  std::printf(
      "peak=%.2f dBFS clamped=%lld loudness=%.1f LUFS above_knee=%lld seconds=%.1f "
      "correlation=%.2f lowest_10s_correlation=%.2f mono_loss=%.1f LU "
      "dc=%.1f/%.1f dBFS\n",
      m.peakDbfs, static_cast<long long>(m.clamped), m.loudnessLufs,
      static_cast<long long>(m.framesAbove),
      static_cast<double>(samples.interleaved.size() / 2) / samples.rate, image.correlation,
      image.lowestCorrelation, image.monoLossLu, DcDbfs(samples, 0), DcDbfs(samples, 1));
  return 0;
}

int MeasureAgainst(const std::string& path, const std::string& bed) {
  StereoSamples over, under;
  // The second file is not read when the first one fails, so a single message names the first bad
  // path.
  if (!ReadOrSay(path, over) || !ReadOrSay(bed, under)) return 1;
  const std::vector<WindowDifference> windows =
      WindowDifferences(over, under, kBalanceWindowSeconds);
  const std::vector<double> d = DifferencesOf(windows);
  std::printf("windows=%zu p10=%+.1f median=%+.1f p90=%+.1f max=%+.1f LU\n", d.size(),
              Percentile(d, 0.1), Percentile(d, 0.5), Percentile(d, 0.9), Percentile(d, 1.0));
  // Only differences above the limit are listed: a window at exactly 6 LU, or one where the part
  // sinks far below the bed, shows up in the percentiles alone.
  for (const WindowDifference& w : windows)
    if (w.lu > kLoudWindowLu) std::printf("  at %5.1f s %+.1f LU\n", w.startSeconds, w.lu);
  return 0;
}

}  // namespace

// Options are read in pairs of name and value. An unknown pair is skipped, a repeated option keeps
// its last value, and a trailing name without a value is dropped, so a lone --out ends in the
// usage text and code 2.
int main(int argc, char** argv) {
  std::string out, render, soundfont, measure, against;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0)
      out = argv[i + 1];
    else if (std::strcmp(argv[i], "--render-audio") == 0)
      render = argv[i + 1];
    else if (std::strcmp(argv[i], "--soundfont") == 0)
      soundfont = argv[i + 1];
    else if (std::strcmp(argv[i], "--measure") == 0)
      measure = argv[i + 1];
    else if (std::strcmp(argv[i], "--against") == 0)
      against = argv[i + 1];
  }
  // Measuring takes precedence: with --measure given, nothing is written or rendered even if --out
  // or --render-audio is there too.
  if (!measure.empty())
    return against.empty() ? MeasureWav(measure) : MeasureAgainst(measure, against);
  if (out.empty() && render.empty()) {
    std::fprintf(stderr,
                 "usage: %s --out DIR | --render-audio DIR [--soundfont FILE] | --measure FILE "
                 "[--against FILE]\n",
                 argv[0]);
    return 2;
  }
  try {
    // Both jobs may be asked for in one run; the assets come first, and a failure there skips the
    // rendering.
    if (!out.empty() && WriteAssets(out) != 0) return 1;
    if (!render.empty()) return RenderAudio(render, soundfont);
  } catch (const std::exception& error) {
    // Mistakes in a song's notes arrive here as well, such as a bar that does not hold sixteen
    // sixteenths, with the part, section and bar in the message.
    std::fprintf(stderr, "audiogen: %s\n", error.what());
    return 1;
  }
  return 0;
}
