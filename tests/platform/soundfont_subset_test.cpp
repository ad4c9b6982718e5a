#include "platform/soundfont_subset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/fluid_midi_player.h"
#include "platform/soundfont.h"
#include "support/test_support.h"

namespace {

constexpr int kRate = 44100;
const char* const kTracks[] = {"start.mid", "tessara.mid", "clear.mid", "boss.mid"};

std::vector<std::string> GameTracks() {
  std::vector<std::string> paths;
  for (const char* name : kTracks) paths.push_back(GameFile(name));
  return paths;
}

// Every shipped soundfont that is installed.
std::vector<std::string> InstalledSoundfonts() {
  std::vector<std::string> found;
  for (const char* path :
       {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
    if (!FirstReadableFile({path}).empty()) found.push_back(path);
  return found;
}

// `seconds` of a track from its start, as a player renders it.
std::vector<float> Render(FluidMidiPlayer& player, const std::string& track, double seconds) {
  EXPECT_EQ(player.Open(track), "");
  player.Play();
  std::vector<float> out(2 * static_cast<size_t>(seconds * kRate));
  for (size_t done = 0; done < out.size(); done += 2 * 512)
    player.RenderAdd(out.data() + done,
                     static_cast<int>(std::min<size_t>(512, (out.size() - done) / 2)));
  return out;
}

// Sample for sample as from the whole soundfont read at once, each track in
// turn on the same two players (a track opened after another, as in a play).
TEST(SoundfontSubsetTest, TheMusicSoundsAsFromTheWholeSoundfont) {
  const auto soundfonts = InstalledSoundfonts();
  if (soundfonts.empty()) GTEST_SKIP() << "no shipped soundfont installed";
  for (const std::string& soundfont : soundfonts) {
    NoAudioLock lock;
    std::string error;
    auto whole = FluidMidiPlayer::Create(lock, soundfont, kRate, error, nullptr, true);
    auto cut = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
    ASSERT_TRUE(whole && cut) << error;
    for (const std::string& track : GameTracks()) {
      const std::vector<float> expected = Render(*whole, track, 6.0);
      const std::vector<float> got = Render(*cut, track, 6.0);
      size_t differing = 0;
      for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
      EXPECT_EQ(differing, 0u) << track << " on " << soundfont;
      EXPECT_GT(*std::max_element(got.begin(), got.end()), 0.01f) << track << " sounds";
    }
  }
}

TEST(SoundfontSubsetTest, KeepsOnlyWhatTheNotesPlay) {
  const auto soundfonts = InstalledSoundfonts();
  if (soundfonts.empty()) GTEST_SKIP() << "no shipped soundfont installed";
  const auto notes = NotesOfTracks(GameTracks(), kRate);
  ASSERT_TRUE(notes);
  // The drum kit, and programs the tracks choose.
  EXPECT_TRUE(notes->contains({128, 0}));
  EXPECT_TRUE(notes->contains({0, 81}));
  for (const std::string& soundfont : soundfonts) {
    std::string error;
    const std::vector<uint8_t> bytes = SubsetSoundfont(soundfont, *notes, error);
    ASSERT_FALSE(bytes.empty()) << error;
    std::ifstream whole(soundfont, std::ios::binary | std::ios::ate);
    EXPECT_LT(bytes.size() * 4, static_cast<size_t>(whole.tellg())) << soundfont;
  }
}

// A track whose channel chooses a bank, then holds a note for two seconds:
// its instruments are not known in advance.
std::string WriteTrackChoosingABank(const std::string& dir) {
  const std::string path = dir + "/banks.mid";
  const uint8_t midi[] = {'M', 'T',  'h', 'd', 0,    0,    0,    6,  0,  0, 0,    1,    0,
                          96,  'M',  'T', 'r', 'k',  0,    0,    0,  17, 0, 0xB0, 0,    0,
                          0,   0x90, 60,  100, 0x83, 0x00, 0x80, 60, 0,  0, 0xFF, 0x2F, 0};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(midi), sizeof midi);
  return path;
}

TEST(SoundfontSubsetTest, ATrackChoosingBanksPlaysFromTheWholeSoundfont) {
  const auto soundfonts = InstalledSoundfonts();
  if (soundfonts.empty()) GTEST_SKIP() << "no shipped soundfont installed";
  NoAudioLock lock;
  std::string error;
  auto player = FluidMidiPlayer::Create(lock, soundfonts.front(), kRate, error);
  ASSERT_NE(player, nullptr) << error;
  EXPECT_TRUE(player->CutsPerTrack());
  const std::vector<float> out = Render(*player, WriteTrackChoosingABank(MakeTempDir()), 1.0);
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.01f);
  EXPECT_FALSE(player->CutsPerTrack());
}

TEST(SoundfontSubsetTest, RefusesWhatItCannotKnowOrRead) {
  const std::string dir = MakeTempDir();
  EXPECT_FALSE(NotesOfTracks({WriteTrackChoosingABank(dir)}, kRate));
  EXPECT_FALSE(NotesOfTracks({dir + "/missing.mid"}, kRate));
  std::string error;
  for (const std::string& notSoundfont : {GameFile("boss.mid"), dir + "/missing.sf2"}) {
    EXPECT_TRUE(SubsetSoundfont(notSoundfont, {{{0, 0}, {{60, 100}}}}, error).empty());
    EXPECT_NE(error, "");
  }
}

}  // namespace
