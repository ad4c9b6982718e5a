/*
 * Loads a 16-bit stereo WAV as floats and measures its levels. For loudness, each channel passes
 * through two filters in series, and the power of both is summed over 100 ms quarters. Four
 * neighbouring quarters make one overlapping block, and the blocks that pass two gates are
 * averaged. Zero level comes out as -200 instead of minus infinity.
 */
#include "audio/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "audio/soft_limiter.h"

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
uint32_t Read32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t Read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// A second-order filter whose z1 and z2 carry state from one sample to the next, so every channel
// and stage needs its own instance.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting filter at any rate.
Biquad Shelf(int rate) {
  // The tangent corrects the corner frequency for the bilinear transform, so the coefficients must
  // be worked out anew for each rate.
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1.0 + k / q + k * k;
  // The numerator 1, -2, 1 sums to zero, so a constant offset in the signal adds no loudness once
  // the filter settles.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double BlockLoudness(double power) {
  return power > 0 ? -0.691 + 10.0 * std::log10(power) : -200.0;
}

}  // namespace

double ToDb(double linear) {
  return linear > 0 ? 20.0 * std::log10(linear) : -200.0;
}

bool ReadStereoWav(const std::string& path, StereoSamples& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as no bytes and is refused here too.
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return false;
  bool format = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    // Cut to the bytes that remain, so a truncated file still yields the samples it holds.
    const size_t size = std::min<size_t>(Read32(&bytes[at + 4]), bytes.size() - at - 8);
    const uint8_t* body = &bytes[at + 8];
    if (tag == "fmt " && size >= 16) {
      // Format code 1 is PCM. A data chunk met before an accepted fmt chunk is skipped.
      format = Read16(body) == 1 && Read16(body + 2) == 2 && Read16(body + 14) == 16;
      out.rate = static_cast<int>(Read32(body + 4));
    } else if (tag == "data" && format) {
      out.interleaved.resize(size / 2);
      for (size_t i = 0; i < out.interleaved.size(); ++i)
        out.interleaved[i] = static_cast<int16_t>(Read16(body + 2 * i)) / 32768.0f;
      return true;
    }
    // RIFF pads chunks to an even length: a size of 5 moves on by 14 bytes.
    at += 8 + size + (size & 1);
  }
  return false;
}

float LargestStep(std::span<const float> interleaved) {
  float largest = 0;
  for (size_t i = 2; i < interleaved.size(); ++i)
    largest = std::max(largest, std::fabs(interleaved[i] - interleaved[i - 2]));
  return largest;
}

double IntegratedLoudness(const StereoSamples& samples) {
  const size_t frames = samples.interleaved.size() / 2;
  const size_t step = static_cast<size_t>(samples.rate) / 10;
  // One whole block is needed: at 48000 Hz, 19200 frames.
  if (step == 0 || frames < 4 * step) return -200.0;
  // Power of every 100 ms quarter of a block, after K-weighting.
  std::vector<double> quarters;
  Biquad filters[2][2] = {{Shelf(samples.rate), HighPass(samples.rate)},
                          {Shelf(samples.rate), HighPass(samples.rate)}};
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      const double y = filters[c][1].Step(filters[c][0].Step(samples.interleaved[2 * i + c]));
      sum += y * y;
    }
    // A tail shorter than a quarter is never pushed and does not count.
    if ((i + 1) % step == 0) {
      quarters.push_back(sum / static_cast<double>(step));
      sum = 0;
    }
  }
  std::vector<double> blocks;
  // Blocks overlap by three quarters, so 10 quarters give 7 blocks.
  for (size_t i = 3; i < quarters.size(); ++i)
    blocks.push_back((quarters[i - 3] + quarters[i - 2] + quarters[i - 1] + quarters[i]) / 4.0);
  // The gate compares loudness, but the mean is taken over power; with no block left it is 0,
  // which reads as -200.
  const auto gatedMean = [&](double gate) {
    double total = 0;
    size_t count = 0;
    for (double power : blocks) {
      if (BlockLoudness(power) <= gate) continue;
      total += power;
      ++count;
    }
    return count == 0 ? 0.0 : total / static_cast<double>(count);
  };
  // A first mean of -20 sets the gate at -30; one of -65 would set -75, so -70 holds instead.
  const double relativeGate = BlockLoudness(gatedMean(-70.0)) - 10.0;
  return BlockLoudness(gatedMean(std::max(relativeGate, -70.0)));
}

MixMeasure Measure(const StereoSamples& samples) {
  MixMeasure measure;
  float peak = 0;
  for (size_t i = 0; i < samples.interleaved.size(); ++i) {
    const float magnitude = std::fabs(samples.interleaved[i]);
    peak = std::max(peak, magnitude);
    // 32767/32768 is the largest positive value a 16-bit sample can have.
    if (magnitude >= 32767.0f / 32768.0f) ++measure.clamped;
    // Odd indexes close a frame, so each frame is judged once, with both channels known.
    if (i % 2 == 1 &&
        std::max(magnitude, std::fabs(samples.interleaved[i - 1])) > SoftLimiter::kKnee)
      ++measure.framesAbove;
  }
  measure.peakDbfs = ToDb(peak);
  measure.loudnessLufs = IntegratedLoudness(samples);
  return measure;
}
