/*
 * Measures how a stereo recording survives being played in mono, and how loud one recording is
 * against another over time. Samples are interleaved, so frame i sits at 2i and 2i + 1, and
 * positions are counted in frames until they index the data. MeasureImage combines sliding
 * correlation windows with the loudness of a mono fold. WindowLoudness feeds WindowDifferences,
 * whose result passes through DifferencesOf to Percentile. No state is kept between calls.
 */
#include "stereo_measure.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows quieter than this carry no music worth an image.
constexpr double kSilentPower = 1e-7;  // -70 dBFS
constexpr double kImageWindowSeconds = 10;
constexpr double kAudibleLufs = -70;

// The channel means are not subtracted, so a constant offset counts as correlated signal. If
// either channel is all zero the result is 1, which also avoids dividing by zero.
struct Sums {
  double lr = 0, ll = 0, rr = 0;
  double Correlation() const { return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1.0; }
};

Sums SumsOf(const StereoSamples& samples, size_t from, size_t to) {
  Sums sums;
  for (size_t i = from; i < to; ++i) {
    const double l = samples.interleaved[2 * i], r = samples.interleaved[2 * i + 1];
    sums.lr += l * r;
    sums.ll += l * l;
    sums.rr += r * r;
  }
  return sums;
}

StereoSamples Slice(const StereoSamples& samples, size_t from, size_t to) {
  StereoSamples part{samples.rate, {}};
  part.interleaved.assign(samples.interleaved.begin() + static_cast<std::ptrdiff_t>(2 * from),
                          samples.interleaved.begin() + static_cast<std::ptrdiff_t>(2 * to));
  return part;
}

StereoSamples MonoFold(const StereoSamples& samples) {
  StereoSamples mono = samples;
  for (size_t i = 0; i + 1 < mono.interleaved.size(); i += 2)
    mono.interleaved[i] = mono.interleaved[i + 1] =
        (samples.interleaved[i] + samples.interleaved[i + 1]) / 2;
  return mono;
}

}  // namespace

double DcDbfs(const StereoSamples& samples, int channel) {
  double sum = 0;
  for (size_t i = static_cast<size_t>(channel); i < samples.interleaved.size(); i += 2)
    sum += samples.interleaved[i];
  const auto frames = static_cast<double>(std::max<size_t>(1, samples.interleaved.size() / 2));
  return ToDb(std::fabs(sum) / frames);
}

double Correlation(const StereoSamples& samples) {
  return SumsOf(samples, 0, samples.interleaved.size() / 2).Correlation();
}

StereoImage MeasureImage(const StereoSamples& samples) {
  StereoImage image;
  const size_t frames = samples.interleaved.size() / 2;
  const auto rate = static_cast<size_t>(samples.rate);
  image.correlation = Correlation(samples);
  const size_t window = std::min(frames, static_cast<size_t>(kImageWindowSeconds * samples.rate));
  // Windows advance by one second and overlap: a 12 s file is measured from 0, 1 and 2 s. A
  // shorter file is one window of its full length, and an empty one skips the loop.
  for (size_t from = 0; window > 0 && from + window <= frames; from += rate) {
    const Sums sums = SumsOf(samples, from, from + window);
    if ((sums.ll + sums.rr) / (2.0 * static_cast<double>(window)) < kSilentPower) continue;
    image.lowestCorrelation = std::min(image.lowestCorrelation, sums.Correlation());
  }
  const double stereo = IntegratedLoudness(samples);
  const double mono = IntegratedLoudness(MonoFold(samples));
  // The floor keeps the loss finite when the channels cancel: -20 against silence gives 180.
  image.monoLossLu = stereo > -200 ? stereo - std::max(mono, -200.0) : 0;
  return image;
}

std::vector<double> WindowLoudness(const StereoSamples& samples, double seconds) {
  std::vector<double> loudness;
  const size_t frames = samples.interleaved.size() / 2;
  const auto window = static_cast<size_t>(seconds * samples.rate);
  // A remainder shorter than one window is dropped, so 25 s in 10 s windows gives two values.
  for (size_t from = 0; window > 0 && from + window <= frames; from += window)
    loudness.push_back(IntegratedLoudness(Slice(samples, from, from + window)));
  return loudness;
}

std::vector<WindowDifference> WindowDifferences(const StereoSamples& over,
                                                const StereoSamples& under, double seconds) {
  const std::vector<double> a = WindowLoudness(over, seconds);
  const std::vector<double> b = WindowLoudness(under, seconds);
  std::vector<WindowDifference> windows;
  // Windows are paired by index, so both recordings must start at the same moment.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] > kAudibleLufs && b[i] > kAudibleLufs)
      windows.push_back({static_cast<double>(i) * seconds, a[i] - b[i]});
  return windows;
}

std::vector<double> DifferencesOf(const std::vector<WindowDifference>& windows) {
  std::vector<double> differences;
  for (const WindowDifference& w : windows) differences.push_back(w.lu);
  return differences;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return -200;
  std::sort(values.begin(), values.end());
  // Interpolates between neighbours: for 1, 2, 3, 4 and a share of 0.5, `at` is 1.5 and the result
  // 2.5.
  const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1);
  const auto low = static_cast<size_t>(at);
  const size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}
