#include "platform/fluid_midi_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/soundfont.h"
#include "support/test_support.h"

namespace {

constexpr int kRate = 44100;

class FluidMidiPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string soundfont = FindSoundfont();
    if (soundfont.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    std::string error;
    player = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
    ASSERT_NE(player, nullptr) << error;
  }

  // Root mean square of the next `seconds` of the player's output.
  double Loudness(double seconds) {
    std::vector<float> out(2 * 512);
    double sum = 0;
    // Only whole blocks of 512 frames are rendered: 0.5 seconds is 22050 frames, or 43 blocks.
    // Each has 1024 values, left and right.
    const int blocks = static_cast<int>(seconds * kRate / 512);
    for (int b = 0; b < blocks; ++b) {
      // RenderAdd adds to what is in the buffer, so without clearing it the blocks would pile up.
      std::fill(out.begin(), out.end(), 0.0f);
      player->RenderAdd(out.data(), 512);
      for (float v : out) sum += static_cast<double>(v) * v;
    }
    return std::sqrt(sum / (blocks * 1024.0));
  }

  NoAudioLock lock;
  std::unique_ptr<FluidMidiPlayer> player;
};

TEST_F(FluidMidiPlayerTest, GeneratedStageTrackSounds) {
  ASSERT_EQ(player->Open(GameFile("tessara.mid")), "");
  // Loaded, stopped and rewound before it ever played, as the boss track is.
  player->Stop();
  player->SeekToStart();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Loudness(0.5), 0.0);  // opened, waiting at its start
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GT(Loudness(3.0), 0.01);
}

TEST_F(FluidMidiPlayerTest, PlaysOnceToItsEndAndRewindsToPlayAgain) {
  ASSERT_EQ(player->Open(GameFile("clear.mid")), "");
  player->Play();
  EXPECT_GT(Loudness(2.0), 0.01);
  Loudness(12.0);  // to its end (10.5 s) and the last chord's ring
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_LT(Loudness(2.0), 1e-4);  // silent once it has rung out
  player->SeekToStart();
  player->Play();
  EXPECT_GT(Loudness(2.0), 0.01);
}

TEST_F(FluidMidiPlayerTest, StopHoldsThePlaceAndPlayGoesOn) {
  ASSERT_EQ(player->Open(GameFile("boss.mid")), "");
  player->Stop();  // as loaded at launcher start; the T key plays it from there
  player->Play();
  EXPECT_GT(Loudness(1.0), 0.01);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  Loudness(0.5);
  EXPECT_TRUE(player->InCoda());  // the boss track closes on its coda from the next beat
  Loudness(6.0);
  EXPECT_FALSE(player->InCoda());
  EXPECT_LT(Loudness(1.0), 1e-4);
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GT(Loudness(2.0), 0.01);
}

TEST_F(FluidMidiPlayerTest, ATrackWithALoopMarkerRepeatsFromIt) {
  // One beat of a held note after a "loop" marker, half a second at 120 bpm.
  const std::vector<unsigned char> file = {
      'M',  'T',  'h', 'd', 0,    0,    0,    6,    0,    0,    0,    1,    0x01, 0xE0, 'M',
      'T',  'r',  'k', 0,   0,    0,    21,   0x00, 0xFF, 0x06, 0x04, 'l',  'o',  'o',  'p',
      0x00, 0x90, 60,  100, 0x83, 0x60, 0x80, 60,   0,    0x00, 0xFF, 0x2F, 0x00};
  const std::string path = MakeTempDir() + "/loop.mid";
  WriteBytes(path, file);
  ASSERT_EQ(player->Open(path), "");
  player->Play();
  // Three seconds are six times the length of the file, so a player that is still going must have
  // jumped back.
  Loudness(3.0);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GT(Loudness(1.0), 0.01);
}

// The boss comes 3150 frames of 45 ms after the stage track starts, in the
// middle of a bar: the stage track fades out to a bar or beat line, between
// half a second and a second later, while the boss track starts at once.
TEST_F(FluidMidiPlayerTest, AStageTrackStoppedAtTheBossCueFadesOutToABeat) {
  ASSERT_EQ(player->Open(GameFile("tessara.mid")), "");
  player->Play();
  const int cue = static_cast<int>(3150 * 0.045 * kRate);
  Loudness(static_cast<double>(cue - cue % 512) / kRate);
  std::vector<float> rest(2 * static_cast<size_t>(cue % 512));
  player->RenderAdd(rest.data(), cue % 512);
  const double before = Loudness(0.2);
  const int stoppedAt = cue + static_cast<int>(0.2 * kRate) / 512 * 512;
  player->Close();
  EXPECT_FALSE(player->IsPlaying());
  const int fade = player->FadeFramesLeft();
  EXPECT_GE(fade, kRate / 2);
  EXPECT_LE(fade, kRate);
  // On a beat, within the file's tempo (whole microseconds) rounded over two minutes.
  constexpr int kBeat = kRate * 60 / 144;
  const int offBeat = (stoppedAt + fade) % kBeat;
  EXPECT_LE(std::min(offBeat, kBeat - offBeat), kRate / 2000) << "the fade ends on a beat";
  EXPECT_GT(Loudness(0.1), before * 0.5);  // the music goes on under the fade
  Loudness(static_cast<double>(fade) / kRate - 0.25);
  EXPECT_LT(Loudness(0.1), before * 0.1);  // and is nearly gone at its end
  Loudness(0.1);
  EXPECT_EQ(player->FadeFramesLeft(), 0);
  EXPECT_EQ(player->LengthFrames(), 0u);  // closed once faded
  Loudness(3.0);
  EXPECT_LT(Loudness(1.0), 1e-4);
}

TEST_F(FluidMidiPlayerTest, MissingOrDamagedFileIsRefusedAndStaysSilent) {
  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/bad.mid", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (const std::string& path : {dir + "/absent.mid", dir + "/bad.mid"}) {
    EXPECT_NE(player->Open(path), "") << path;
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Loudness(0.5), 0.0);
  }
}

TEST(SoundfontTest, TakesTheFirstReadableCandidate) {
  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/b.sf2", {1});
  WriteBytes(dir + "/c.sf2", {1});
  EXPECT_EQ(FirstReadableFile({"", dir + "/a.sf2", dir + "/b.sf2", dir + "/c.sf2"}),
            dir + "/b.sf2");
  EXPECT_EQ(FirstReadableFile({dir + "/a.sf2"}), "");
  EXPECT_EQ(FindSoundfont(dir + "/c.sf2"), dir + "/c.sf2");
  setenv("TESSARA_SOUNDFONT", (dir + "/b.sf2").c_str(), 1);
  EXPECT_EQ(FindSoundfont(), dir + "/b.sf2");
  // The order is the path asked for, then the variable: a.sf2 does not exist, so b.sf2 is taken.
  EXPECT_EQ(FindSoundfont(dir + "/a.sf2"), dir + "/b.sf2");
  // Left set, the variable would point later searches in this process at a one-byte file.
  unsetenv("TESSARA_SOUNDFONT");
}

}  // namespace
