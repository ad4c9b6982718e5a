#pragma once

// Keeps the summed output under a ceiling without ever clamping it. A gain
// follows the louder channel's peak: it drops within about a millisecond when
// the peak passes the knee and recovers over a tenth of a second. Whatever
// still passes the knee is bent towards the ceiling along a smooth curve that
// never reaches it.
class SoftLimiter {
 public:
  // The ceiling is -0.3 dBFS; the knee starts 3 dB below it.
  static constexpr float kCeiling = 0.96605f;
  static constexpr float kKnee = 0.68391f;

  explicit SoftLimiter(int rate);

  // Limits `frames` interleaved stereo frames in place.
  void Process(float* stereo, int frames);

  // The gain the limiter last applied (1 when idle).
  float Gain() const { return gain_; }

 private:
  float attack_, release_;
  float gain_ = 1.0f;
};

// The knee curve alone: the identity up to kKnee, then a curve whose slope
// falls smoothly from 1 towards 0 as it nears kCeiling.
float SoftClip(float x);
