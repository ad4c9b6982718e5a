// The music's mix as measured: every track alone on each shipped soundfont,
// and the effects against the music over the clearing run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/fluid_midi_player.h"
#include "platform/soundfont.h"
#include "render_audio.h"
#include "song.h"
#include "stereo_measure.h"
#include "support/run_headless.h"
#include "support/test_support.h"
#include "wav_file.h"

namespace {

constexpr const char* kSoundfonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                       "/usr/share/sounds/sf2/TimGM6mb.sf2"};
// The stage music's loudness at the master bus's music level, which the
// effects' gains were set against; each soundfont stays within 1 LU of it,
// so the two stay within 2 LU of each other.
constexpr double kStageLufs = -21.2;

class TrackMixTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (FirstReadableFile({GetParam()}).empty()) GTEST_SKIP() << GetParam() << " not installed";
  }
  StereoSamples Rendered(const std::string& track) {
    for (const Song& song : GameSongs())
      if (song.fileName == track) return Rendered(song, "whole", 1.0);
    ADD_FAILURE() << "no song " << track;
    return {};
  }
  // `passes` of the song rendered on its own mix, in a folder of its own named `tag`.
  StereoSamples Rendered(const Song& song, const std::string& tag, double passes) {
    std::filesystem::create_directories(dir + "/" + tag);
    const std::string midi = dir + "/" + tag + "/" + song.fileName;
    WriteMidiFile(song, midi);
    const std::string wav = midi + ".wav";
    EXPECT_GT(RenderMidiToWav(midi, wav, GetParam(), passes), 0) << song.fileName;
    StereoSamples samples;
    EXPECT_TRUE(ReadStereoWav(wav, samples)) << song.fileName;
    return samples;
  }
  std::string dir = MakeTempDir();
};

TEST_P(TrackMixTest, EveryTrackHoldsUpInMonoAndTheFightIsAsLoudAsTheStage) {
  double stage = 0, boss = 0;
  for (const char* track : {"start.mid", "tessara.mid", "boss.mid", "clear.mid"}) {
    const StereoSamples samples = Rendered(track);
    const StereoImage image = MeasureImage(samples);
    EXPECT_GT(image.lowestCorrelation, 0.3) << track;
    EXPECT_LE(image.monoLossLu, 3.0) << track;
    for (int channel = 0; channel < 2; ++channel)
      EXPECT_LT(DcDbfs(samples, channel), -90.0) << track;
    const double loudness = IntegratedLoudness(samples);
    EXPECT_LT(Measure(samples).peakDbfs, -0.5) << track;
    if (std::string(track) == "tessara.mid") stage = loudness;
    if (std::string(track) == "boss.mid") boss = loudness;
  }
  EXPECT_NEAR(stage, kStageLufs, 1.0);
  EXPECT_NEAR(boss, stage, 1.0);
}

// Each part heard alone (the others at volume 0) against the whole, over
// the first third of the song (its opening sections, where every part plays): the
// leading voice is the loudest part or nearly, and no part is so loud that
// it is most of the mix.
TEST_P(TrackMixTest, TheLeadLeadsAndNoPartDrownsTheRest) {
  for (const Song& song : GameSongs()) {
    if (song.fileName != "tessara.mid" && song.fileName != "boss.mid") continue;
    constexpr double kShare = 1.0 / 3;
    const double whole = IntegratedLoudness(Rendered(song, "whole", kShare));
    double lead = -200, loudestOther = -200;
    for (size_t i = 0; i < song.parts.size(); ++i) {
      Song solo = song;
      for (size_t j = 0; j < solo.parts.size(); ++j)
        if (j != i) solo.parts[j].volume = 0;
      const double part = IntegratedLoudness(Rendered(solo, "part" + std::to_string(i), kShare));
      EXPECT_LT(part, whole - 2.0) << song.fileName << " " << song.parts[i].name;
      (song.parts[i].leading ? lead : loudestOther) =
          std::max(song.parts[i].leading ? lead : loudestOther, part);
    }
    EXPECT_GT(lead, loudestOther - 1.0) << song.fileName;
  }
}

// Plays a looping track from `seconds` before its seam to as long after,
// and returns the loudness of each 100 ms.
std::vector<double> AroundTheSeam(const char* soundfont, const std::string& track, double seconds) {
  NoAudioLock lock;
  std::string error;
  constexpr int kRate = 44100;
  auto player = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
  EXPECT_NE(player, nullptr) << error;
  if (!player) return {};
  EXPECT_EQ(player->Open(GameFile(track)), "");
  player->Play();
  const uint64_t seam = player->LengthFrames();
  const auto before = static_cast<uint64_t>(seconds * kRate);
  std::vector<float> block(2 * 441);
  std::vector<double> loudness;
  for (uint64_t at = 0; at < seam + before; at += 441) {
    std::fill(block.begin(), block.end(), 0.0f);
    player->RenderAdd(block.data(), 441);
    if (at + before < seam || at % 4410 != 0) continue;
    double power = 0;
    for (float v : block) power += double{v} * v;
    loudness.push_back(10 * std::log10(power / 882 + 1e-20));
  }
  EXPECT_TRUE(player->IsPlaying()) << track;
  return loudness;
}

TEST_P(TrackMixTest, LoopingTracksGoRoundWithoutASeam) {
  for (const char* track : {"tessara.mid", "boss.mid"}) {
    const std::vector<double> loudness = AroundTheSeam(GetParam(), track, 2.0);
    ASSERT_FALSE(loudness.empty()) << track;
    double sum = 0;
    for (double db : loudness) sum += db;
    const double mean = sum / static_cast<double>(loudness.size());
    // No gap: no tenth of a second around the seam drops far under its neighbours.
    for (size_t i = 0; i < loudness.size(); ++i)
      EXPECT_GT(loudness[i], mean - 20.0) << track << " at " << i * 0.1 - 2.0 << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Soundfonts, TrackMixTest, ::testing::ValuesIn(kSoundfonts));

// The clearing run rendered twice, effects alone and music alone, through the
// game's own --wav.
class ClearingRunBalanceTest : public ::testing::Test {
 protected:
  StereoSamples Stem(const std::string& ini) {
    const std::string folder = LinkedGameFolder(dir + "/game", ini);
    const std::string wav = dir + "/stem.wav";
    EXPECT_EQ(
        RunTessaraIn(folder,
                     {"--keys", std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys",
                      "--wav", wav}),
        0);
    StereoSamples samples;
    EXPECT_TRUE(ReadStereoWav(wav, samples));
    return samples;
  }
  std::string dir = MakeTempDir();
};

TEST_F(ClearingRunBalanceTest, EffectsSitWithTheMusicInEveryThreeSeconds) {
  for (const char* soundfont : kSoundfonts) {
    if (FirstReadableFile({soundfont}).empty()) continue;
    const std::string choice = std::string("SoundFont=") + soundfont + "\n";
    const StereoSamples effects = Stem(choice + "MusicVolume=0\n");
    const StereoSamples music = Stem(choice + "EffectsVolume=0\n");
    const std::vector<double> d = DifferencesOf(WindowDifferences(effects, music, 3.0));
    ASSERT_GT(d.size(), 40u) << soundfont;  // the music sounds through the run
    EXPECT_LE(Percentile(d, 0.9), 6.0) << soundfont;
    EXPECT_GE(Percentile(d, 0.1), -6.0) << soundfont;
    EXPECT_LE(Percentile(d, 1.0), 9.0) << soundfont;
    EXPECT_GT(MeasureImage(music).lowestCorrelation, 0.3) << soundfont;
  }
}

}  // namespace
