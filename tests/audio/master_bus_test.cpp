/*
 * Tests the bus that sums the effects, applies the volumes and keeps the output below a ceiling,
 * together with the limiter curve and the stereo narrowing it sits beside. The fixture creates
 * effects through the bus's mixer and renders interleaved frames; the curve and the narrowing are
 * called directly with plain numbers.
 */
#include "audio/master_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/soft_limiter.h"

namespace {

constexpr int kRate = 48000;

// A loud low buzz: full-scale square waves, the hardest case for the sum.
std::vector<uint8_t> Square(size_t samples, size_t period) {
  std::vector<uint8_t> out(samples);
  // The first half of each period is at the top and the second at the bottom: a period of 50 gives
  // 25 samples of 255, then 25 of 0.
  for (size_t i = 0; i < samples; ++i) out[i] = (i / (period / 2)) % 2 ? 0 : 255;
  return out;
}

class MasterBusTest : public ::testing::Test {
 protected:
  std::unique_ptr<SoundBuffer> Effect(const std::vector<uint8_t>& samples) {
    int32_t result = 0;
    return bus.Mixer().CreateBuffer("test", samples, result);
  }
  std::vector<float> Render(int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    bus.Render(out.data(), frames);
    return out;
  }

  // The bus is built with this lock, so the lock must be declared first and destroyed last.
  NoAudioLock lock;
  MasterBus bus{lock, kRate};
};

TEST_F(MasterBusTest, EffectsStartingOnTheSameSampleStayUnderTheCeiling) {
  std::vector<std::unique_ptr<SoundBuffer>> voices;
  for (int i = 0; i < 6; ++i) {
    // Periods run from 50 to 100 samples. All six waves begin high, so their first 25 samples add
    // up at full scale, far above the ceiling.
    voices.push_back(Effect(Square(22050, 50 + 10 * static_cast<size_t>(i))));
    voices.back()->PlayOnce();
  }
  const std::vector<float> out = Render(kRate);
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_LE(peak, SoftLimiter::kCeiling);
  EXPECT_GT(peak, SoftLimiter::kKnee);  // it was loud enough to need the limiter
}

TEST_F(MasterBusTest, AQuietEffectPassesUntouched) {
  auto voice = Effect(std::vector<uint8_t>(22050, 160));  // +0.25
  voice->PlayOnce();
  const std::vector<float> out = Render(2000);
  const float alone = out[2 * 1000];
  // An effect volume of 50 is expected to give a quarter of the level, not half: the percentage
  // acts squared, 0.5 * 0.5.
  bus.SetVolumes(50, 100);
  // Rewinding makes frame 1000 of both renders fall on the same place in the sound.
  voice->SetPosition(0);
  voice->PlayOnce();
  const std::vector<float> half = Render(2000);
  EXPECT_GT(alone, 0.1f);
  EXPECT_NEAR(half[2 * 1000], alone / 4, 1e-4);
}

TEST_F(MasterBusTest, StoppingALoudEffectLeavesNoStep) {
  auto voice = Effect(std::vector<uint8_t>(22050, 255));
  voice->PlayOnce();
  std::vector<float> out = Render(3000);
  voice->Stop();
  const std::vector<float> after = Render(3000);
  out.insert(out.end(), after.begin(), after.end());
  float step = 0;
  // Starts at frame 2001, past the jump with which the sound begins, and runs across the join at
  // frame 3000 where the stop takes effect.
  for (size_t i = 2 * 2000 + 2; i < out.size(); ++i)
    step = std::max(step, std::fabs(out[i] - out[i - 2]));
  // A step below -40 dB is less than 0.01 of full scale.
  EXPECT_LT(20 * std::log10(step), -40.0);
}

TEST(SoftClipTest, BendsSmoothlyAndNeverPassesTheCeiling) {
  // The slope starts at 1 because small inputs pass through unchanged.
  float previous = 0, previousSlope = 1;
  for (float x = 0.0f; x < 20.0f; x += 0.001f) {
    const float y = SoftClip(x);
    EXPECT_LE(y, SoftLimiter::kCeiling);
    EXPECT_EQ(SoftClip(-x), -y);
    if (x > 0) {
      const float slope = (y - previous) / 0.001f;
      // The curve may flatten but not fall; the small negative allowance absorbs float rounding in
      // the difference.
      EXPECT_GE(slope, -1e-3f);
      EXPECT_LT(std::fabs(slope - previousSlope), 0.02f) << x;  // no corner at the knee
      previousSlope = slope;
    }
    previous = y;
  }
  EXPECT_EQ(SoftClip(0.5f), 0.5f);
}

}  // namespace

namespace {

TEST(StereoWidthTest, NarrowsTowardTheMiddleKeepingTheSum) {
  struct Case {
    float width, left, right;
  };
  // The middle of 0.8 and 0.2 is 0.5 and each side lies 0.3 away. Half the width leaves 0.15,
  // giving 0.65 and 0.35; width 0 puts both on 0.5.
  for (const Case c : {Case{1.0f, 0.8f, 0.2f}, Case{0.5f, 0.65f, 0.35f}, Case{0.0f, 0.5f, 0.5f}}) {
    // Rebuilt for each case, since NarrowStereo changes the frames in place.
    float frames[4] = {0.8f, 0.2f, -0.4f, -0.4f};
    NarrowStereo(frames, 2, c.width);
    EXPECT_FLOAT_EQ(frames[0], c.left) << c.width;
    EXPECT_FLOAT_EQ(frames[1], c.right) << c.width;
    // A centred frame stays where it is.
    EXPECT_FLOAT_EQ(frames[2], -0.4f);
    EXPECT_FLOAT_EQ(frames[3], -0.4f);
  }
}

}  // namespace
