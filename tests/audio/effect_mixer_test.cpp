/*
 * Drives the effect mixer without an audio device: tests create buffers, start voices and pull
 * frames with Mix, then inspect the interleaved stereo floats. Playback advances only as far as
 * the frames asked for, so positions and endings can be predicted exactly. The tests cover gain,
 * resampling, fades, positions, many voices at once and voices that outlive their mixer. Expected
 * levels follow from 8-bit samples centred on 128 and scaled by 1/128.
 */
#include "audio/effect_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The largest change between neighbouring frames of a channel.
float LargestStepOf(const std::vector<float>& stereo) {
  float largest = 0;
  // Left and right samples alternate, so the same channel's previous frame is two places back.
  for (size_t i = 2; i < stereo.size(); ++i)
    largest = std::max(largest, std::fabs(stereo[i] - stereo[i - 2]));
  return largest;
}

TEST(VoiceGainTest, FollowsTheAttenuationLaw) {
  struct Case {
    int32_t pan, volume;
    float left, right;
  };
  // Values are hundredths of a decibel, and the gain is 10 to the power of value / 2000. Positive
  // pan lowers the left side and negative pan the right, on top of the volume: pan 1000 with
  // volume -1000 gives the left -2000, or 0.1, and the right -1000. A total of -10000 is full
  // silence, and a volume above 0 does not amplify.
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
    // Starting from -1 makes the check prove that CreateBuffer wrote a 0.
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
    // Filled with 9 so that frames Mix leaves alone, or adds to instead of overwriting, show up as
    // wrong values.
    std::vector<float> out(2 * static_cast<size_t>(frames), 9.0f);
    mixer.Mix(out.data(), frames);
    return out;
  }

  // Declared before the mixer, which is built with it; members are destroyed in reverse order, so
  // the lock also outlives the mixer.
  NoAudioLock lock;
  EffectMixer mixer{lock, 44100};
};

TEST_F(EffectMixerTest, SilentWithNothingPlaying) {
  auto master = Buffer(100, 255);
  for (float sample : Mix(64)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(EffectMixerTest, AppliesPanAndVolumePerVoice) {
  auto master = Buffer(1000, 192);  // +0.5
  auto voice = Voice(*master);
  voice->SetPan(2000);
  voice->SetVolume(-2000);
  voice->PlayOnce();
  // Away from the start, where the resampler's filter settles.
  const auto out = Mix(200);
  // Index 200 is the left sample of frame 100 and 201 the right one. The left is lowered by pan
  // and volume, 0.1 * 0.1, the right by volume alone.
  EXPECT_NEAR(out[200], 0.5f * 0.01f, 1e-5);
  EXPECT_NEAR(out[201], 0.5f * 0.1f, 1e-4);
}

TEST_F(EffectMixerTest, ResamplesToTheOutputRateAndStopsExactlyAtTheEnd) {
  auto master = Buffer(100, 64);  // 100 samples at 22050 = 200 frames at 44100
  auto voice = Voice(*master);
  voice->PlayOnce();
  // One frame short of the end, so the voice must still be playing; a sample of 64 is (64 - 128) /
  // 128 = -0.5.
  const auto body = Mix(199);
  EXPECT_NEAR(body[2 * 100], -0.5f, 1e-3);
  EXPECT_TRUE(voice->IsPlaying());
  // The first of these four frames is the last of the sound. Index 2 is the left sample of the
  // next one, which must be exactly 0.
  const auto out = Mix(4);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(out[2], 0.0f);
}

// Power of the frequency `hz` in a Hann-windowed block.
double PowerAt(const std::vector<float>& mono, double hz, int rate) {
  // Correlating with both a cosine and a sine makes the result independent of the tone's phase.
  // The window tapers the block's ends, so that the strong tone does not leak into the far weaker
  // frequencies.
  double re = 0, im = 0;
  const double n = static_cast<double>(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) {
    const double window = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / n);
    const double phase = 2 * M_PI * hz * static_cast<double>(i) / rate;
    re += mono[i] * window * std::cos(phase);
    im += mono[i] * window * std::sin(phase);
  }
  return re * re + im * im;
}

TEST(EffectResamplingTest, MirrorImagesOfASineLieSixtyDecibelsBelowIt) {
  constexpr int kRate = 48000;
  constexpr double kTone = 5000.0;
  // One second of sound at the effects' rate, longer than the 16384 frames mixed below, about 0.34
  // seconds at 48000.
  std::vector<uint8_t> sine(22050);
  for (size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<uint8_t>(
        std::lround(128.0 + 100.0 * std::sin(2 * M_PI * kTone * static_cast<double>(i) / 22050)));
  NoAudioLock lock;
  EffectMixer mixer(lock, kRate);
  int32_t result = 0;
  auto voice = mixer.CreateBuffer("sine", sine, result);
  voice->PlayOnce();
  std::vector<float> stereo(2 * 16384);
  mixer.Mix(stereo.data(), 16384);
  std::vector<float> mono(8192);
  // Takes the left channel of frames 4096 to 12287, clear of the start of the sound.
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * (i + 4096)];
  const double tone = PowerAt(mono, kTone, kRate);
  // The images of a 5 kHz tone at 22050 Hz: 17050, 27050 (folded to 20950), ...
  double worst = 0;
  // Scans up to half the output rate, which takes in both images: 22050 - 5000 = 17050 and 48000 -
  // 27050 = 20950.
  for (double hz = 12000; hz < 24000; hz += 25) worst = std::max(worst, PowerAt(mono, hz, kRate));
  // Powers are compared, hence the factor 10: -60 dB is a millionth of the power, or a thousandth
  // of the amplitude.
  EXPECT_LT(10 * std::log10(worst / tone), -60.0);
}

TEST_F(EffectMixerTest, StopFadesOutWithoutAStep) {
  auto master = Buffer(20000, 250);  // a level near full scale, held
  master->PlayOnce();
  const auto before = Mix(300);
  master->Stop();
  // The voice reports that it has stopped at once, although its fade is still to be mixed.
  EXPECT_FALSE(master->IsPlaying());
  const auto after = Mix(300);
  // The last frame before the stop is put in front, so that a step between the two blocks counts
  // as well.
  std::vector<float> around(before.end() - 2, before.end());
  around.insert(around.end(), after.begin(), after.end());
  EXPECT_LT(LargestStepOf(around), 0.01f);  // -40 dBFS
  // Silent once the fade of kFadeMs is over.
  EXPECT_GT(std::fabs(after[2 * 100]), 0.1f);
  // Milliseconds become frames and then, times two, an index. The fade has to be shorter than the
  // 300 frames mixed, about 6.8 ms.
  EXPECT_EQ(after[2 * (44100 * EffectMixer::kFadeMs / 1000)], 0.0f);
}

TEST_F(EffectMixerTest, AVoiceStoppedBeforeItSoundedStaysSilent) {
  auto master = Buffer(2000, 250);
  master->PlayOnce();
  // Nothing was mixed between start and stop, so there is no sounding level to fade from.
  master->Stop();
  for (float sample : Mix(300)) EXPECT_EQ(sample, 0.0f);
}

TEST_F(EffectMixerTest, StopKeepsThePositionAndSetPositionRewinds) {
  auto master = Buffer(100, 200);
  auto voice = Voice(*master);
  voice->PlayOnce();
  Mix(100);
  voice->Stop();
  auto* mixed = static_cast<EffectMixer::Voice*>(voice.get());
  // Positions count source samples: 100 frames at 44100 use up 50 samples at 22050.
  EXPECT_EQ(mixed->Position(), 50u);
  voice->PlayOnce();
  // The voice resumes at sample 50, and the other 50 samples last exactly these 100 frames.
  Mix(100);
  EXPECT_FALSE(voice->IsPlaying());
  voice->SetPosition(30);
  EXPECT_EQ(mixed->Position(), 30u);
}

TEST_F(EffectMixerTest, EightyVoicesAtOnceAllSound) {
  std::vector<std::unique_ptr<SoundBuffer>> masters, voices;
  for (int effect = 0; effect < 8; ++effect) {
    // A sample of 129 is 1/128 above the middle, so 80 voices add up to 0.625 and any voice left
    // out would shift the sum by more than the tolerance.
    masters.push_back(Buffer(1000, 129));
    for (int v = 0; v < 10; ++v) {
      voices.push_back(Voice(*masters.back()));
      voices.back()->PlayOnce();
    }
  }
  const auto out = Mix(200);
  EXPECT_NEAR(out[200], 80.0f / 128.0f, 1e-3);
}

TEST(EffectMixerLifetimeTest, VoicesOutlivingTheMixerAreSilent) {
  NoAudioLock lock;
  auto mixer = std::make_unique<EffectMixer>(lock, 48000);
  int32_t result = 0;
  auto voice = mixer->CreateBuffer("late", std::vector<uint8_t>(10, 200), result);
  voice->PlayOnce();
  // The voice still exists when its mixer goes. The calls after this must work without it; the
  // last two are checked just by not crashing.
  mixer.reset();
  EXPECT_FALSE(voice->IsPlaying());
  voice->PlayOnce();
  voice->Stop();
}

TEST(EffectMixerLifetimeTest, EmptyBufferIsRefused) {
  NoAudioLock lock;
  EffectMixer mixer(lock, 44100);
  // Starts at the success value, so the last check shows that an error code was written.
  int32_t result = 0;
  EXPECT_EQ(mixer.CreateBuffer("empty", {}, result), nullptr);
  EXPECT_NE(result, 0);
}

}  // namespace
