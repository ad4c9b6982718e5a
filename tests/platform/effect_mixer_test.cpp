/*
 * Checks the effect mixer by rendering short blocks and comparing single samples with values
 * worked out by hand. Buffers hold unsigned 8-bit samples centred on 128 and are read at 22050 per
 * second, so at a 44100 output each sample lasts two frames. Output is interleaved left and right,
 * which makes out[2] the left side of the second frame. A voice duplicated from a master has its
 * own position, pan and volume.
 */
#include "platform/effect_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The gain is 10 to the power of attenuation / 2000. Positive pan attenuates the left side,
// negative pan the right, and volume adds to both: pan 1000 with volume -1000 gives -2000 on the
// left, so 0.1. A sum of -10000 is full silence, and a volume above 0 does not amplify.
TEST(VoiceGainTest, FollowsTheAttenuationLaw) {
  struct Case {
    int32_t pan, volume;
    float left, right;
  };
  const Case cases[] = {
      {0, 0, 1.0f, 1.0f},
      {2000, 0, 0.1f, 1.0f},
      {-2000, 0, 1.0f, 0.1f},
      {0, -2000, 0.1f, 0.1f},
      {1000, -1000, 0.1f, std::pow(10.0f, -0.5f)},
      {10000, 0, 0.0f, 1.0f},
      {-3000, -7000, std::pow(10.0f, -3.5f), 0.0f},
      {0, -10000, 0.0f, 0.0f},
      {0, 600, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    const StereoGain gain = VoiceGain(c.pan, c.volume);
    EXPECT_NEAR(gain.left, c.left, 1e-5) << c.pan << "," << c.volume;
    EXPECT_NEAR(gain.right, c.right, 1e-5) << c.pan << "," << c.volume;
  }
}

class EffectMixerTest : public ::testing::Test {
 protected:
  std::unique_ptr<SoundBuffer> Buffer(size_t samples, uint8_t value) {
    // Starts as a failure, so the check needs CreateBuffer to write the 0 itself.
    int32_t result = -1;
    auto buffer = mixer.CreateBuffer("test", std::vector<uint8_t>(samples, value), result);
    EXPECT_EQ(result, 0);
    return buffer;
  }
  std::unique_ptr<SoundBuffer> Voice(const SoundBuffer& master) {
    int32_t result = -1;
    return mixer.DuplicateBuffer(master, result);
  }
  std::vector<float> Mix(int frames) {
    // Filled with 9 so that a mixer that added to the block, or left it alone, would be noticed.
    std::vector<float> out(2 * static_cast<size_t>(frames), 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
  }

  NoAudioLock lock;
  EffectMixer mixer{lock, 44100};
};

TEST_F(EffectMixerTest, SilentWithNothingPlaying) {
  auto master = Buffer(100, 255);
  for (float sample : Mix(64)) EXPECT_EQ(sample, 0.0f);
}

// The left side takes both attenuations, -2000 - 2000 = -4000 or 0.01, the right only the volume,
// 0.1.
TEST_F(EffectMixerTest, AppliesPanAndVolumePerVoice) {
  auto master = Buffer(1000, 192);  // +0.5
  auto voice = Voice(*master);
  voice->SetPan(2000);
  voice->SetVolume(-2000);
  voice->PlayOnce();
  const auto out = Mix(8);
  EXPECT_NEAR(out[0], 0.5f * 0.01f, 1e-6);
  EXPECT_NEAR(out[1], 0.5f * 0.1f, 1e-6);
}

TEST_F(EffectMixerTest, ResamplesToTheOutputRateAndStopsExactlyAtTheEnd) {
  auto master = Buffer(100, 64);  // 100 samples at 22050 = 200 frames at 44100
  auto voice = Voice(*master);
  voice->PlayOnce();
  Mix(199);
  EXPECT_TRUE(voice->IsPlaying());
  // Frame 199 lies at sample 99.5, where no next sample exists to blend with: the last one is held
  // at -0.5, and the frame after it is silent.
  const auto out = Mix(4);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_NEAR(out[0], -0.5f, 1e-6);
  EXPECT_EQ(out[2], 0.0f);
}

// The three frames read positions 0, 0.5 and 1, so the middle one is halfway between 0 and 0.5.
TEST_F(EffectMixerTest, InterpolatesBetweenSamples) {
  int32_t result = 0;
  auto master = mixer.CreateBuffer("ramp", std::vector<uint8_t>{128, 192, 192}, result);
  master->PlayOnce();
  const auto out = Mix(3);
  EXPECT_NEAR(out[0], 0.0f, 1e-6);
  EXPECT_NEAR(out[2], 0.25f, 1e-6);
  EXPECT_NEAR(out[4], 0.5f, 1e-6);
}

TEST_F(EffectMixerTest, StopKeepsThePositionAndSetPositionRewinds) {
  auto master = Buffer(100, 200);
  auto voice = Voice(*master);
  voice->PlayOnce();
  Mix(100);
  voice->Stop();
  auto* mixed = static_cast<EffectMixer::Voice*>(voice.get());
  EXPECT_EQ(mixed->Position(), 50u);
  voice->PlayOnce();
  // Resuming at sample 50, these 100 frames use up the other 50 samples; a restart from 0 would
  // leave the voice playing.
  Mix(100);
  EXPECT_FALSE(voice->IsPlaying());
  voice->SetPosition(30);
  EXPECT_EQ(mixed->Position(), 30u);
}

TEST_F(EffectMixerTest, EightyVoicesAtOnceAllSound) {
  std::vector<std::unique_ptr<SoundBuffer>> masters, voices;
  for (int effect = 0; effect < 8; ++effect) {
    // One step above the centre is 1/128, so 80 voices add up to 0.625; a single dropped voice
    // would show.
    masters.push_back(Buffer(1000, 129));
    for (int v = 0; v < 10; ++v) {
      voices.push_back(Voice(*masters.back()));
      voices.back()->PlayOnce();
    }
  }
  const auto out = Mix(16);
  EXPECT_NEAR(out[0], 80.0f / 128.0f, 1e-5);
}

TEST(EffectMixerLifetimeTest, VoicesOutlivingTheMixerAreSilent) {
  NoAudioLock lock;
  auto mixer = std::make_unique<EffectMixer>(lock, 48000);
  int32_t result = 0;
  auto voice = mixer->CreateBuffer("late", std::vector<uint8_t>(10, 200), result);
  voice->PlayOnce();
  mixer.reset();
  EXPECT_FALSE(voice->IsPlaying());
  // These two calls have no expectation of their own: they only have to return with the mixer
  // gone.
  voice->PlayOnce();
  voice->Stop();
}

TEST(EffectMixerLifetimeTest, EmptyBufferIsRefused) {
  NoAudioLock lock;
  EffectMixer mixer(lock, 44100);
  int32_t result = 0;
  EXPECT_EQ(mixer.CreateBuffer("empty", {}, result), nullptr);
  EXPECT_NE(result, 0);
}

}  // namespace
