// A live device's players make a track's soundfont cut on a worker: the
// track waits at its start until the cut is in, then sounds as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/fluid_midi_player.h"
#include "platform/soundfont.h"
#include "support/test_support.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;

using Block = std::vector<float>;

// The audio lock as a device has it: a real one, held by the rendering thread.
class MutexLock : public AudioLock {
 public:
  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

bool Silent(const Block& block) {
  return std::all_of(block.begin(), block.end(), [](float v) { return v == 0.0f; });
}

class BackgroundCutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soundfont = FindSoundfont();
    if (soundfont.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  }

  // A new player each time, so that no earlier track's ring is heard.
  std::unique_ptr<FluidMidiPlayer> NewPlayer(bool background) {
    std::string error;
    auto made = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
    EXPECT_NE(made, nullptr) << error;
    if (made == nullptr) return nullptr;
    EXPECT_TRUE(made->CutsPerTrack()) << "the soundfont is not read in cuts";
    if (background) made->CutInBackground();
    return made;
  }

  static std::vector<Block> Render(FluidMidiPlayer& from, int blocks) {
    std::vector<Block> out(static_cast<size_t>(blocks), Block(2 * kBlock, 0.0f));
    for (Block& block : out) from.RenderAdd(block.data(), kBlock);
    return out;
  }

  // What the player renders from Play on, with its cut made on the game
  // thread: the sound the background player must give once its cut is in.
  std::vector<Block> ReferenceFrom(const std::string& track, int blocks) {
    const std::unique_ptr<FluidMidiPlayer> reference = NewPlayer(false);
    if (reference == nullptr) return {};
    EXPECT_EQ(reference->Open(track), "");
    reference->Play();
    return Render(*reference, blocks);
  }

  // Blocks rendered at once after Play, then after the cut is surely made:
  // silent ones while the track waits, then the reference's from its start.
  static void ExpectTheReferenceAfterSilence(const std::vector<Block>& rendered,
                                             const std::vector<Block>& expected) {
    ASSERT_FALSE(expected.empty());
    const auto silentStart = [](const std::vector<Block>& blocks) {
      return std::find_if_not(blocks.begin(), blocks.end(), Silent) - blocks.begin();
    };
    const auto waited = static_cast<size_t>(silentStart(rendered) - silentStart(expected));
    ASSERT_LE(waited + expected.size(), rendered.size()) << "the track never sounded";
    for (size_t b = 0; b < expected.size(); ++b)
      ASSERT_EQ(rendered[waited + b], expected[b]) << "block " << b << " after the cut came in";
  }

  NoAudioLock lock;
  std::string soundfont;
};

// Play at the cue returns before the cut is made; the blocks rendered
// meanwhile are silent and the track does not move on, so that none of its
// first notes is lost. Whether the cut comes in during the first blocks or
// only after them, the sound from there on is the reference's.
TEST_F(BackgroundCutTest, ATrackAskedToPlayWhileItsCutIsMadeSoundsFromItsFirstNote) {
  constexpr int kEarly = 4, kCompared = 200;
  for (const char* track : {"boss.mid", "tessara.mid"}) {
    SCOPED_TRACE(track);
    const std::vector<Block> expected = ReferenceFrom(GameFile(track), kCompared);
    const std::unique_ptr<FluidMidiPlayer> player = NewPlayer(true);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Open(GameFile(track)), "");
    player->SeekToStart();  // as at each pass start
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    std::vector<Block> rendered = Render(*player, kEarly);
    player->WaitForCut();
    const std::vector<Block> rest = Render(*player, kCompared);
    rendered.insert(rendered.end(), rest.begin(), rest.end());
    ExpectTheReferenceAfterSilence(rendered, expected);
  }
}

// Cues that change their minds while a cut is made: the track waits, or the
// later track gets a cut of its own, and sounds as the reference does.
TEST_F(BackgroundCutTest, CuesWhileTheCutIsMadeEndAsTheirLastOneSays) {
  constexpr int kCompared = 100;
  // Stopped before its cut is in: silent, and Play then starts it at once.
  std::unique_ptr<FluidMidiPlayer> player = NewPlayer(true);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->Open(GameFile("boss.mid")), "");
  player->Play();
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  player->WaitForCut();
  for (const Block& block : Render(*player, 20)) ASSERT_TRUE(Silent(block));
  const std::vector<Block> expected = ReferenceFrom(GameFile("boss.mid"), kCompared);
  player->Play();
  EXPECT_EQ(Render(*player, kCompared), expected);
  // Another track opened and played while the first one's cut is made.
  const std::vector<Block> clear = ReferenceFrom(GameFile("clear.mid"), kCompared);
  player = NewPlayer(true);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->Open(GameFile("tessara.mid")), "");
  player->Play();
  ASSERT_EQ(player->Open(GameFile("clear.mid")), "");
  player->Play();
  player->WaitForCut();
  ExpectTheReferenceAfterSilence(Render(*player, kCompared + 1), clear);
}

// The bus replaces its players under the audio lock: a player going while
// its worker cuts must neither wait for that lock nor leave the worker behind.
TEST(BackgroundCutShutdownTest, APlayerGoesWhileItsCutIsMade) {
  const std::string soundfont = FindSoundfont();
  if (soundfont.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  MutexLock lock;
  for (const bool underTheLock : {false, true}) {
    std::string error;
    auto player = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
    ASSERT_NE(player, nullptr) << error;
    player->CutInBackground();
    ASSERT_EQ(player->Open(GameFile("boss.mid")), "");
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    if (underTheLock) lock.Lock();
    player.reset();
    if (underTheLock) lock.Unlock();
    EXPECT_EQ(player, nullptr);
  }
}

// An audio thread renders under the lock throughout while the game thread
// gives the cue: the track comes in by itself, with nobody waiting for it.
TEST(BackgroundCutShutdownTest, AnAudioThreadStartsTheTrackOnceItsCutIsIn) {
  const std::string soundfont = FindSoundfont();
  if (soundfont.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  MutexLock lock;
  std::string error;
  auto player = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
  ASSERT_NE(player, nullptr) << error;
  player->CutInBackground();
  ASSERT_EQ(player->Open(GameFile("boss.mid")), "");
  std::atomic<bool> sounded = false, quit = false;
  std::thread audio([&] {
    Block block(2 * kBlock);
    while (!quit && !sounded) {
      std::fill(block.begin(), block.end(), 0.0f);
      {
        AudioLockGuard guard(lock);
        player->RenderAdd(block.data(), kBlock);
      }
      sounded = !Silent(block);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!sounded && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  quit = true;
  audio.join();
  EXPECT_TRUE(sounded) << "the track never came in";
  EXPECT_TRUE(player->IsPlaying());
}

}  // namespace
