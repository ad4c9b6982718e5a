// The sound of a play as a file (`--wav`), through the real master bus.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/soft_limiter.h"
#include "audio/sound_measure.h"
#include "support/run_headless.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Fires, charges and lets go over the opening and the first enemies.
constexpr const char* kBusyKeys =
    "-40 down z\n-38 up z\n-30 down z\n-10 up z\n20 down z\n25 up z\n26 down z\n60 up z\n"
    "61 down right\n62 down z\n64 up z\n66 down z\n68 up z\n70 down z\n100 up z\n120 up right\n";

// Each test gets a fixture of its own, so `dir` is fresh, but within one test all renders share
// keys.txt, play.wav and the game folder's path.
class HeadlessSoundFileTest : public ::testing::Test {
 protected:
  // A game folder of its own, with the given tessara.ini.
  std::string GameFolder(const std::string& ini) { return LinkedGameFolder(dir + "/game", ini); }
  // Plays the busy keys in the given folder and reads the WAV back into memory, so a later call
  // may overwrite the same file. The checks inside are EXPECTs because a function that returns a
  // value cannot use ASSERT.
  StereoSamples Render(const std::string& folder, int frames, const std::string& speed) {
    std::ofstream(dir + "/keys.txt") << kBusyKeys;
    const std::string wav = dir + "/play.wav";
    EXPECT_EQ(RunTessaraIn(folder, {"--frames", std::to_string(frames), "--keys", dir + "/keys.txt",
                                    "--wav", wav, "--speed", speed}),
              0);
    StereoSamples samples;
    EXPECT_TRUE(ReadStereoWav(wav, samples));
    return samples;
  }
  // Root mean square over both channels together, summed in double. The divisor is at least 1, so
  // an empty recording gives 0 and not a division by zero.
  static double Rms(const StereoSamples& s) {
    double sum = 0;
    for (float x : s.interleaved) sum += double{x} * x;
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, s.interleaved.size())));
  }

  std::string dir = MakeTempDir();
};

TEST_F(HeadlessSoundFileTest, EachFrameLastsTheFrameTimeOfTheSpeed) {
  const std::string folder = GameFolder("");
  // The first element names std::pair and so fixes the list's type; the bare braces after it
  // convert to that type.
  for (const auto& [speed, ms] : {std::pair{"45", 45}, {"40", 40}, {"30", 30}}) {
    const StereoSamples s = Render(folder, 150, speed);
    EXPECT_EQ(s.rate, 48000);
    // Two channels times 150 frames times 48 samples per millisecond at 48000 Hz: speed 45 gives 2
    // * 150 * 48 * 45 = 648000 values.
    EXPECT_EQ(s.interleaved.size(), 2u * 150 * 48 * static_cast<size_t>(ms)) << speed;
  }
}

TEST_F(HeadlessSoundFileTest, TheMixStaysUnderTheCeilingWithoutClamping) {
  const StereoSamples s = Render(GameFolder(""), 240, "45");
  const MixMeasure m = Measure(s);
  // A silent file would meet this check and the peak check too, which is why a lower bound on
  // loudness follows.
  EXPECT_EQ(m.clamped, 0);
  EXPECT_LE(m.peakDbfs, -0.3);
  EXPECT_GT(m.loudnessLufs, -40.0);  // effects and music both sound
}

// The last half second fades out, so the file never stops on a cut.
TEST_F(HeadlessSoundFileTest, TheFileFadesOutOverItsLastHalfSecond) {
  const StereoSamples s = Render(GameFolder(""), 240, "45");
  // Level of the piece that starts `fromEnd` seconds before the end and lasts `seconds`, which
  // must not exceed `fromEnd`. Indices are doubled because left and right alternate. The 240
  // frames of 45 ms are 518400 sample pairs, so part(1.0, 0.5) starts at pair 470400 and takes
  // 24000.
  const auto part = [&](double fromEnd, double seconds) {
    const auto frames = s.interleaved.size() / 2;
    const auto from = frames - static_cast<size_t>(fromEnd * s.rate);
    StereoSamples piece{s.rate, {}};
    piece.interleaved.assign(
        s.interleaved.begin() + static_cast<std::ptrdiff_t>(2 * from),
        s.interleaved.begin() +
            static_cast<std::ptrdiff_t>(2 * (from + static_cast<size_t>(seconds * s.rate))));
    return Rms(piece);
  };
  // The half second just before the fade is the yardstick for the levels below, so it must not be
  // silence itself.
  const double before = part(1.0, 0.5);
  ASSERT_GT(before, 0.001);
  EXPECT_GT(part(0.5, 0.1), before * 0.3);  // the fade begins gently
  EXPECT_LT(part(0.05, 0.05), before * 0.01);
  // The last value of each channel must be exactly zero, not merely quiet.
  EXPECT_EQ(s.interleaved[s.interleaved.size() - 1], 0.0f);
  EXPECT_EQ(s.interleaved[s.interleaved.size() - 2], 0.0f);
}

TEST_F(HeadlessSoundFileTest, VolumesOfTheIniFileScaleTheirGroup) {
  // Music is off in all three renders, so only the effects group is measured.
  const double full = Rms(Render(GameFolder("MusicVolume=0\n"), 160, "45"));
  fs::remove_all(dir + "/game");
  const double half = Rms(Render(GameFolder("MusicVolume=0\nEffectsVolume=50\n"), 160, "45"));
  fs::remove_all(dir + "/game");
  const double none = Rms(Render(GameFolder("MusicVolume=0\nEffectsVolume=0\n"), 160, "45"));
  ASSERT_GT(full, 0.001);
  // Half volume gives 0.5 * 0.5 = 0.25 of the level; a linear scale would give 0.5 and fail.
  EXPECT_NEAR(half / full, 0.25, 0.02);  // a square law
  EXPECT_EQ(none, 0.0);
}

TEST_F(HeadlessSoundFileTest, TheSoundFileChangesNothingInThePlay) {
  std::ofstream(dir + "/keys.txt") << kBusyKeys;
  const std::vector<std::string> play = {"--frames", "200", "--keys", dir + "/keys.txt"};
  // Both runs get the same frames and keys and differ only in `--wav` and the log's name, so the
  // logs must match byte for byte.
  auto silent = play, sounding = play;
  silent.insert(silent.end(), {"--state-log", dir + "/silent.csv"});
  sounding.insert(sounding.end(), {"--state-log", dir + "/sounding.csv", "--wav", dir + "/p.wav"});
  ASSERT_EQ(RunTessara(silent), 0);
  ASSERT_EQ(RunTessara(sounding), 0);
  EXPECT_EQ(ReadBytes(dir + "/silent.csv"), ReadBytes(dir + "/sounding.csv"));
}

TEST_F(HeadlessSoundFileTest, AFileThatCannotBeWrittenStopsTheRun) {
  EXPECT_EQ(RunTessara({"--frames", "5", "--wav", dir + "/no/such/folder/x.wav"}), 2);
  EXPECT_EQ(RunTessara({"--frames", "5", "--wav", dir + "/x.wav", "--speed", "50"}), 2);
}

}  // namespace
