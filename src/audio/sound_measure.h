#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Measures of a rendered mix, for tests, benchmarks and the sound files'
// review: peaks, clamped samples and loudness.

struct StereoSamples {
  int rate = 0;
  std::vector<float> interleaved;  // -1..1
};

// A 16-bit stereo PCM WAV file; false when it is not one.
bool ReadStereoWav(const std::string& path, StereoSamples& out);

struct MixMeasure {
  double peakDbfs = -200;      // the largest sample, in dB below full scale
  int64_t clamped = 0;         // samples at full scale (or beyond, for float)
  double loudnessLufs = -200;  // integrated, gated loudness
  int64_t framesAbove = 0;     // frames whose louder channel passes the limiter's knee
};

MixMeasure Measure(const StereoSamples& samples);

// Integrated loudness after K-weighting with the usual gates (blocks of
// 400 ms every 100 ms; -70 LUFS absolute, 10 LU relative); -200 for silence.
double IntegratedLoudness(const StereoSamples& samples);

// The largest change between two neighbouring samples of a channel.
float LargestStep(std::span<const float> interleaved);

double ToDb(double linear);
