/*
 * Steers one gain for both channels towards the value that brings the louder peak down to the
 * knee, then bends the remainder. The gain carries over between Process calls, so blocks join
 * without a jump.
 */
#include "audio/soft_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAttackSeconds = 0.001f;
constexpr float kReleaseSeconds = 0.1f;

float Coefficient(float seconds, int rate) {
  // After `seconds` the gain has covered about 63% of its way; 0.001 s at 48000 Hz gives about
  // 0.0206 a frame.
  return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate)));
}

}  // namespace

float SoftClip(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude <= SoftLimiter::kKnee) return x;
  constexpr float kRoom = SoftLimiter::kCeiling - SoftLimiter::kKnee;
  // tanh has slope 1 at 0, so the curve meets the straight part without a corner; 1.0 becomes
  // about 0.912.
  const float bent =
      SoftLimiter::kKnee + kRoom * std::tanh((magnitude - SoftLimiter::kKnee) / kRoom);
  return std::copysign(bent, x);
}

SoftLimiter::SoftLimiter(int rate)
    : attack_(Coefficient(kAttackSeconds, rate)), release_(Coefficient(kReleaseSeconds, rate)) {}

void SoftLimiter::Process(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float wanted = peak > kKnee ? kKnee / peak : 1.0f;
    gain_ += (wanted - gain_) * (wanted < gain_ ? attack_ : release_);
    left = SoftClip(left * gain_);
    right = SoftClip(right * gain_);
  }
}
