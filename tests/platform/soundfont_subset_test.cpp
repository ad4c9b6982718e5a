#include "platform/soundfont_subset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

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

// The hand-made soundfont the fuzzer starts from: two presets, zones split
// by key and velocity, a global zone and a stereo pair, in 1.7 kB.
std::vector<unsigned char> TinySoundfont() {
  return ReadBytes(std::string(TESSARA_SOURCE_DIR) + "/tests/fuzz/corpus/soundfont/tiny.sf2");
}

// Where the four-byte id first appears, and the size field after it.
size_t SizeFieldOf(const std::vector<unsigned char>& bytes, const char* id) {
  const auto at = std::search(bytes.begin(), bytes.end(), id, id + 4);
  EXPECT_NE(at, bytes.end()) << id;
  return static_cast<size_t>(at - bytes.begin()) + 4;
}

void Put32(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Sizes and sample bounds that a damaged file claims: none may make the cut
// allocate more than the file holds (the child has half a gigabyte).
TEST(SoundfontSubsetTest, DamagedSizesAreRefusedWithinTheFilesOwnSize) {
  const PlayedNotes notes = {{{0, 0}, {{40, 100}, {90, 30}}}, {{128, 0}, {{36, 127}}}};
  const std::string dir = MakeTempDir(), path = dir + "/damaged.sf2";
  std::string error;
  ASSERT_FALSE(TinySoundfont().empty());
  WriteBytes(path, TinySoundfont());
  ASSERT_FALSE(SubsetSoundfont(path, notes, error).empty()) << error;
  const struct {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> damage;
  } cases[] = {
      {"a description list claiming 2 GB",
       [](auto& b) {
         Put32(b, 4, 0xFFFFFFF0u);
         Put32(b, SizeFieldOf(b, "pdta") - 8, 0xFFFF0000u);  // its LIST's size
         Put32(b, SizeFieldOf(b, "phdr"), 0x7FFFFFF0u);
       }},
      {"an INFO list claiming 1 GB",
       [](auto& b) {
         Put32(b, 4, 0xFFFFFFF0u);
         Put32(b, SizeFieldOf(b, "LIST"), 0x40000000u);
       }},
      {"every sample spanning all the points",
       [](auto& b) {
         const size_t shdr = SizeFieldOf(b, "shdr") + 4;
         for (size_t at = shdr; at + 2 * 46 <= b.size(); at += 46) {
           Put32(b, at + 20, 0);
           Put32(b, at + 24, 0xFFFFFF00u);
         }
       }},
      {"the file cut short in its samples", [](auto& b) { b.resize(SizeFieldOf(b, "smpl") + 40); }},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = TinySoundfont();
    c.damage(bytes);
    WriteBytes(path, bytes);
    EXPECT_TRUE(HoldsInBoundedChild([&] {
      std::string reason;
      return SubsetSoundfont(path, notes, reason).empty() && !reason.empty();
    })) << c.what;
  }
}

}  // namespace
