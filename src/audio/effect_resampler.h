#pragma once

#include <cstdint>
#include <span>
#include <vector>

// An effect's 8-bit unsigned samples as float levels (-1..1) at another rate,
// converted once by a band-limited sinc resampler, so that no mirror images
// of the sound reach the output. The length is the source's length at the
// new rate, rounded to the nearest sample.
std::vector<float> ResampleEffect(std::span<const uint8_t> samples, int sourceRate, int outputRate);

// The level of one 8-bit unsigned sample: 128 is silence.
inline float EffectLevel(uint8_t sample) {
  return (static_cast<float>(sample) - 128.0f) / 128.0f;
}
