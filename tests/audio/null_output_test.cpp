/*
 * Drives the whole audio output without a sound device: each test asks for a stretch of time with
 * Pass, given in milliseconds, and looks at the samples that come back and at whether the voice or
 * player still runs. Time moves only through Pass, so ends can be checked to within a millisecond.
 * The fixture writes small MIDI files into a temporary folder for the players to open.
 */
#include "audio/null_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "support/midi_bytes.h"
#include "support/test_support.h"

namespace {

constexpr int kRate = 48000;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  return peak;
}

class NullOutputTest : public ::testing::Test {
 protected:
  // A one-note track of one second at 120 beats a minute; with `loop`, a
  // "loop" marker half way through.
  std::string WriteTrack(bool loop) {
    // Delta times are in ticks, 480 to a beat: 0x87 0x40 is 7 * 128 + 64 = 960, and 0x83 0x60 is 3
    // * 128 + 96 = 480.
    const std::vector<uint8_t> once = {
        0x00, 0x90, 60,   100,      // note on at 0
        0x87, 0x40, 0x80, 60,   0,  // note off two beats later
        0x00, 0xFF, 0x2F, 0x00,     // the end
    };
    const std::vector<uint8_t> looped = {
        0x00, 0x90, 60,   100,                             // note on at 0
        0x83, 0x60, 0xFF, 0x06, 0x04, 'l', 'o', 'o', 'p',  // the marker one beat later
        0x83, 0x60, 0x80, 60,   0,                         // note off one more beat on
        0x00, 0xFF, 0x2F, 0x00,                            // the end
    };
    const std::vector<uint8_t>& events = loop ? looped : once;
    const std::vector<uint8_t> file = OneTrack(events);
    const std::string path = folder + (loop ? "/loop.mid" : "/once.mid");
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before a
    // player opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
  }

  std::string folder = MakeTempDir();
  NullOutput output{kRate};
};

TEST_F(NullOutputTest, AnEffectSoundsThroughTheMixerAndEndsWhenItsSamplesDo) {
  int32_t result = 0;
  auto voice =
      output.Bus().Mixer().CreateBuffer("one second", std::vector<uint8_t>(22050, 200), result);
  ASSERT_NE(voice, nullptr);
  voice->PlayOnce();
  // A constant 200 lies (200 - 128) / 128 = 0.56 above silence; the lower bound of 0.1 leaves room
  // for the mixer's gain.
  EXPECT_GT(Peak(output.Pass(500)), 0.1f);
  EXPECT_GT(Peak(output.Pass(499)), 0.1f);
  EXPECT_TRUE(voice->IsPlaying());
  output.Pass(2);
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Peak(output.Pass(100)), 0.0f);
}

TEST_F(NullOutputTest, SilentMusicKeepsTheTrackTimeAndAddsNothing) {
  MidiPlayer& track = *output.Bus().TrackPlayer();
  ASSERT_EQ(track.Open(WriteTrack(false)), "");
  track.Play();
  // The note lasts 1000 ms, so 999 ms falls just short of the end and two more go past it.
  EXPECT_EQ(Peak(output.Pass(999)), 0.0f);
  EXPECT_TRUE(track.IsPlaying());
  output.Pass(2);
  EXPECT_FALSE(track.IsPlaying());
  track.SeekToStart();
  track.Play();
  EXPECT_TRUE(track.IsPlaying());
}

TEST_F(NullOutputTest, ALoopedTrackPlaysUntilStoppedAndKeepsItsPlace) {
  MidiPlayer& boss = *output.Bus().BossPlayer();
  ASSERT_EQ(boss.Open(WriteTrack(true)), "");
  boss.Play();
  // Five seconds is far beyond the one-second file, so only looping can keep it playing.
  output.Pass(5000);
  EXPECT_TRUE(boss.IsPlaying());
  boss.Stop();
  EXPECT_FALSE(boss.IsPlaying());
  output.Pass(5000);
  // No SeekToStart here: a stopped track must start again by itself.
  boss.Play();
  EXPECT_TRUE(boss.IsPlaying());
}

TEST_F(NullOutputTest, AFileThatIsNotMusicIsRefusedAndNeverPlays) {
  const std::string missing = folder + "/missing.mid";
  const std::string damaged = folder + "/damaged.mid";
  std::ofstream(damaged) << "MThd";
  MidiPlayer& track = *output.Bus().TrackPlayer();
  for (const std::string& path : {missing, damaged}) {
    EXPECT_EQ(track.Open(path), "MIDI ファイルを開けません: " + path);
    track.Play();
    EXPECT_FALSE(track.IsPlaying()) << path;
  }
}

}  // namespace
