/*
 * Sums pan and volume per channel as attenuations, then converts each sum to a linear gain once.
 */
#include "audio/attenuation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kSilence = -10000;

float GainOf(int64_t attenuation) {
  if (attenuation <= kSilence) return 0.0f;
  // Sums above 0 count as 0. For example, -600 gives 10^-0.3, about 0.5.
  return static_cast<float>(
      std::pow(10.0, static_cast<double>(std::min<int64_t>(attenuation, 0)) / 2000.0));
}

}  // namespace

StereoGain VoiceGain(int32_t pan, int32_t volume) {
  const int64_t left = int64_t{volume} - std::max<int64_t>(pan, 0);
  const int64_t right = int64_t{volume} + std::min<int64_t>(pan, 0);
  return {GainOf(left), GainOf(right)};
}
