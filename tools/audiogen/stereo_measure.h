#pragma once

#include <vector>

#include "audio/sound_measure.h"

// How a stereo mix holds up on one speaker, and how two parts of a mix sit
// against each other over time.

struct StereoImage {
  double correlation = 1;        // of left against right over the whole file
  double lowestCorrelation = 1;  // the lowest of any 10 s window with sound in it
  double monoLossLu = 0;         // loudness lost when both channels play (L+R)/2
};

StereoImage MeasureImage(const StereoSamples& samples);

// The mean of one channel (0 left, 1 right), in dB below full scale.
double DcDbfs(const StereoSamples& samples, int channel);

// Pearson correlation of left against right (1 for silence).
double Correlation(const StereoSamples& samples);

// Loudness of every `seconds`-long window, back to back (-200 for silence).
std::vector<double> WindowLoudness(const StereoSamples& samples, double seconds);

// How far a part (`over`) stands out from a bed (`under`) in a window where
// both sound (above -70 LUFS).
struct WindowDifference {
  double startSeconds;
  double lu;
};

// Every such window, in time order.
std::vector<WindowDifference> WindowDifferences(const StereoSamples& over,
                                                const StereoSamples& under, double seconds);

// The differences alone, for percentiles.
std::vector<double> DifferencesOf(const std::vector<WindowDifference>& windows);

// The value below which `share` (0..1) of `values` lie; -200 when empty.
double Percentile(std::vector<double> values, double share);
