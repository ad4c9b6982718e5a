// The meters the mix is tuned by, checked against signals whose figures are known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stereo_measure.h"

namespace {

constexpr int kRate = 48000;

// `seconds` of a sine at `dbfs` peak in each channel; `right` scales the right channel.
StereoSamples Sine(double hz, double dbfs, double seconds, double right = 1.0) {
  StereoSamples s{kRate, {}};
  const double amplitude = std::pow(10.0, dbfs / 20.0);
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate);
    s.interleaved.push_back(static_cast<float>(v));
    s.interleaved.push_back(static_cast<float>(v * right));
  }
  return s;
}

// Pink noise (Paul Kellet's filter over a fixed white sequence), the two
// channels independent unless `same`.
StereoSamples Pink(double gain, double seconds, bool same = false) {
  StereoSamples s{kRate, {}};
  uint32_t state[2] = {1, 99};
  double b[2][7] = {};
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    float out[2];
    for (int c = 0; c < 2; ++c) {
      uint32_t& seed = state[same ? 0 : c];
      if (c == 0 || !same) seed = seed * 1664525u + 1013904223u;
      const double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
      double* f = b[c];
      f[0] = 0.99886 * f[0] + white * 0.0555179;
      f[1] = 0.99332 * f[1] + white * 0.0750759;
      f[2] = 0.96900 * f[2] + white * 0.1538520;
      f[3] = 0.86650 * f[3] + white * 0.3104856;
      f[4] = 0.55000 * f[4] + white * 0.5329522;
      f[5] = -0.7616 * f[5] - white * 0.0168980;
      const double pink = f[0] + f[1] + f[2] + f[3] + f[4] + f[5] + f[6] + white * 0.5362;
      f[6] = white * 0.115926;
      out[c] = static_cast<float>(pink * 0.11 * gain);
    }
    s.interleaved.insert(s.interleaved.end(), out, out + 2);
  }
  return s;
}

void Append(StereoSamples& to, const StereoSamples& from) {
  to.interleaved.insert(to.interleaved.end(), from.interleaved.begin(), from.interleaved.end());
}

TEST(LoudnessMeterTest, SinesGiveTheReferenceFigures) {
  // The broadcast meters' reference cases: 1 kHz in both channels reads its level in LUFS.
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, -23, 20)), -23.0, 0.1);
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, -33, 20)), -33.0, 0.1);
  // One channel alone is 3 dB less.
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, -23, 20, 0.0)), -26.0, 0.1);
  // The gates: quiet passages before and after do not lower the loudness.
  StereoSamples gated = Sine(1000, -36, 10);
  Append(gated, Sine(1000, -23, 60));
  Append(gated, Sine(1000, -36, 10));
  EXPECT_NEAR(IntegratedLoudness(gated), -23.0, 0.1);
  StereoSamples silent = Sine(1000, -72, 10);
  Append(silent, Sine(1000, -26, 20));
  EXPECT_NEAR(IntegratedLoudness(silent), -26.0, 0.1);
}

TEST(LoudnessMeterTest, PinkNoiseScalesAndSumsAsPowerDoes) {
  const double base = IntegratedLoudness(Pink(1.0, 20));
  EXPECT_GT(base, -30.0);
  EXPECT_LT(base, -10.0);
  EXPECT_NEAR(IntegratedLoudness(Pink(2.0, 20)) - base, 6.02, 0.05);
  // The K-weighting lifts the highs: noise reads within a few LU of its power.
  const StereoSamples pink = Pink(1.0, 20);
  double power = 0;
  for (float v : pink.interleaved) power += double{v} * v;
  const double powerDb = 10 * std::log10(power / static_cast<double>(pink.interleaved.size() / 2));
  EXPECT_NEAR(base, powerDb - 0.691, 3.0);
}

TEST(StereoImageTest, CorrelationAndMonoLossOfKnownSignals) {
  struct Case {
    StereoSamples samples;
    double correlation, monoLoss;
  };
  const Case cases[] = {
      {Sine(440, -20, 12), 1.0, 0.0},        // the same in both channels
      {Sine(440, -20, 12, -1.0), -1.0, -1},  // one channel inverted: cancels in mono
      {Pink(1.0, 12), 0.0, 3.01},            // independent: half the power
      {Pink(1.0, 12, true), 1.0, 0.0},       // the same noise in both
      {Sine(440, -20, 12, 0.0), 1.0, 3.01},  // one channel only: nothing out of phase
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const StereoImage image = MeasureImage(cases[i].samples);
    EXPECT_NEAR(image.correlation, cases[i].correlation, 0.03) << i;
    if (cases[i].monoLoss >= 0) {
      EXPECT_NEAR(image.monoLossLu, cases[i].monoLoss, 0.1) << i;
    } else {
      EXPECT_GT(image.monoLossLu, 60.0) << i;
    }
  }
  // The lowest 10 s window finds a stretch that goes out of phase.
  StereoSamples mixed = Sine(440, -20, 20);
  Append(mixed, Sine(440, -20, 12, -1.0));
  const StereoImage image = MeasureImage(mixed);
  EXPECT_NEAR(image.lowestCorrelation, -1.0, 0.05);
  EXPECT_GT(image.correlation, -0.5);
}

TEST(StereoImageTest, WindowDifferencesCompareOnlyWhereBothSound) {
  StereoSamples part = Sine(1000, -20, 9);
  Append(part, Sine(1000, -90, 3));
  const StereoSamples bed = Sine(1000, -26, 12);
  const std::vector<WindowDifference> windows = WindowDifferences(part, bed, 3.0);
  ASSERT_EQ(windows.size(), 3u);
  for (const WindowDifference& w : windows) EXPECT_NEAR(w.lu, 6.0, 0.1);
  EXPECT_DOUBLE_EQ(windows[2].startSeconds, 6.0);
  EXPECT_DOUBLE_EQ(Percentile({1, 2, 3, 4, 5}, 0.5), 3.0);
  EXPECT_DOUBLE_EQ(Percentile({1, 2, 3, 4, 5}, 0.9), 4.6);
  EXPECT_EQ(Percentile({}, 0.9), -200);
}

}  // namespace
