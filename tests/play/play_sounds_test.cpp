/*
 * Runs real plays against recording sound and music devices and checks which sound or music
 * command came in which frame. The probe sorts the device's growing event list by frame as each
 * frame is presented, then calls the test's onFrame, which steers the game by writing its state.
 * The music players append their commands to one shared list, so the order between the two players
 * can be checked too. A test sets onFrame before Button4Click, which runs the whole play, and most
 * checks follow after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "headless/recording_sound.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "support/test_support.h"

namespace {

using Kind = EffectEvent::Kind;

// Notes which effect plays went off in which frame of the loop.
struct SoundProbe : FrameObserver {
  explicit SoundProbe(RecordingSoundDevice& d) : device(d) {}
  void PassStarted(Game&) override {
    ++passes;
    passStartEvents.push_back(device.events.size());
    // Events from before the pass, such as the opening fire.wav and the warm-up, are skipped here
    // and so never show up in byFrame.
    seen = device.events.size();
  }
  void FramePresented(Game& g) override {
    // Everything logged since the last presented frame is credited to the current one. Stops are
    // passed over, and a frame without plays gets no entry.
    for (size_t i = seen; i < device.events.size(); ++i)
      if (device.events[i].kind == Kind::Play)
        byFrame[g.s.FrameNo].push_back(device.events[i].effect);
    seen = device.events.size();
    if (onFrame) onFrame(g);
  }

  RecordingSoundDevice& device;
  size_t seen = 0;
  int passes = 0;
  std::vector<size_t> passStartEvents;
  std::map<int32_t, std::vector<std::string>> byFrame;
  std::function<void(Game&)> onFrame;
};

class PlaySoundsTest : public ::testing::Test {
 protected:
  PlaySoundsTest() {
    InitDirectSound(game->sound, &device);
    CreateEffectSlots(game->sound, *game, game->host);
    game->sound.trackPlayer = &track;
    game->sound.MediaPlayer1 = &boss;
    EXPECT_EQ(LoadBossMusic(game->sound, *game), "");
    // Drops whatever loading the boss music logged, so the list starts with the play's own
    // commands.
    music.clear();
    game->observer = &probe;
    game->s.StartupDone = 1;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  }
  // The destructor body runs before the members are destroyed, so the device still exists while
  // the slots are released.
  ~PlaySoundsTest() override { DestroyEffectSlots(game->sound); }

  // The order of the members matters: the device comes before the probe that refers to it, and the
  // music list before the two players built on it.
  RecordingSoundDevice device;
  std::vector<std::string> music;
  RecordingMidiPlayer track{"FILE", music};
  RecordingMidiPlayer boss{"MediaPlayer1", music};
  TestGame game;
  SoundProbe probe{device};
};

TEST_F(PlaySoundsTest, PlayStartSoundsFireThenWarmsUpEveryEffectSilently) {
  probe.onFrame = [](Game& g) { g.s.StopPlay = g.s.FrameNo >= 12; };
  Button4Click(*game);
  const auto plays = device.EventsOf(Kind::Play);
  // One audible fire.wav plus eight warm-up plays. In DirectSound, volume 0 is full and -10000 is
  // silence.
  ASSERT_GE(plays.size(), 9u);
  EXPECT_EQ(plays[0].effect, "fire.wav");
  EXPECT_EQ(plays[0].volume, 0);
  const char* slotOrder[] = {"fire.wav", "start.wav", "dokan.wav", "beem1.wav",
                             "pow.wav",  "kin.wav",   "tame.wav",  "beem2.wav"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(plays[1 + i].effect, slotOrder[i]);
    EXPECT_EQ(plays[1 + i].volume, -10000);
  }
  EXPECT_EQ(game->sound.EffectsWarmedUp, 1);
  // The fly-in's sound at frame 10, and nothing else in the opening.
  EXPECT_EQ(probe.byFrame[10], std::vector<std::string>{"start.wav"});
  // Asking for frame 10 above would have added an empty entry if there were none, but that check
  // would then fail. A size of 1 thus means no other frame had a sound.
  EXPECT_EQ(probe.byFrame.size(), 1u);
}

TEST_F(PlaySoundsTest, MusicCuesOfAPlayAndItsPasses) {
  probe.onFrame = [&](Game& g) {
    // Frame numbers start over with each pass, so the pass count tells the restart at -45 from the
    // stop at -45.
    if (probe.passes == 1 && g.s.FrameNo == -45) g.s.RestartRequested = 1;
    if (probe.passes == 2 && g.s.FrameNo == -45) g.s.StopPlay = true;
  };
  Button4Click(*game);
  ASSERT_EQ(probe.passes, 2);
  const std::string stage = "FILE: open " + GameFile("tessara.mid");
  const std::vector<std::string> pass = {"MediaPlayer1: stop", "FILE: close", stage, "FILE: play",
                                         "MediaPlayer1: seek start"};
  std::vector<std::string> expected = {"MediaPlayer1: stop", "FILE: close"};  // play start
  expected.insert(expected.end(), pass.begin(), pass.end());
  expected.insert(expected.end(), pass.begin(), pass.end());
  expected.insert(expected.end(), {"MediaPlayer1: stop", "FILE: close"});  // end of play
  EXPECT_EQ(music, expected);

  // The second pass opens with fire.wav; the warm-up happens only once.
  const auto& events = device.events;
  ASSERT_EQ(probe.passStartEvents.size(), 2u);
  // The value is the number of events logged before the second pass began, so the last of them
  // sits one index lower.
  const size_t secondPass = probe.passStartEvents[1];
  ASSERT_GE(secondPass, 1u);
  EXPECT_EQ(events[secondPass - 1].effect, "fire.wav");
  EXPECT_EQ(events[secondPass - 1].volume, 0);
  // The fire.wav of the first start, the eight warm-up plays and the fire.wav of the second pass.
  EXPECT_EQ(device.EventsOf(Kind::Play).size(), 1u + 8u + 1u);
}

TEST_F(PlaySoundsTest, WithoutSoundAPlayIsSilentAndStillWarmsUpOnce) {
  game->sound.SoundUnavailable = 1;
  probe.onFrame = [](Game& g) { g.s.StopPlay = g.s.FrameNo >= 12; };
  Button4Click(*game);
  EXPECT_TRUE(device.events.empty());
  EXPECT_EQ(game->sound.EffectsWarmedUp, 1);
}

// Frames of a play with the intro skipped: the loop starts at frame 41 with
// the craft in place, so fire held from the first frame shoots at frame 42.
class PlayEventsTest : public PlaySoundsTest {
 protected:
  PlayEventsTest() { game->s.SkipIntro = 1; }

  int32_t FirstFrameOf(const std::string& effect) {
    // The map is ordered by frame, so the first match is the earliest. -1000 means the effect
    // never played.
    for (const auto& [frame, plays] : probe.byFrame)
      if (std::find(plays.begin(), plays.end(), effect) != plays.end()) return frame;
    return -1000;
  }
  bool PlayedAt(int32_t frame, const std::string& effect) {
    // Looking up a frame without sounds adds an empty list to byFrame, which changes its size but
    // not what FirstFrameOf finds.
    const auto& plays = probe.byFrame[frame];
    return std::find(plays.begin(), plays.end(), effect) != plays.end();
  }
  EffectEvent LastPlayOf(const std::string& effect) {
    const auto plays = device.EventsOf(Kind::Play);
    for (auto it = plays.rbegin(); it != plays.rend(); ++it)
      if (it->effect == effect) return *it;
    // Stands for an effect that never played; its volume of -1 matches neither the full nor the
    // silent volume.
    return {Kind::Play, "", -1, 0, 0};
  }
  size_t TameStops() {
    size_t n = 0;
    for (const auto& e : device.EventsOf(Kind::Stop)) n += e.effect == "tame.wav";
    return n;
  }
};

TEST_F(PlayEventsTest, ShotThenChargeSoundOnTheFourthHeldFrameThenRelease) {
  int32_t craftX = 0;
  size_t stopsBeforeRelease = 0;
  probe.onFrame = [&](Game& g) {
    // The callback runs after a frame is presented, so what it sets counts from the next one: fire
    // set in frame 41 shoots in 42, and fire cleared in frame 50 is let go in 51.
    g.s.HeldFire = g.s.FrameNo < 50 ? 1 : 0;
    if (g.s.FrameNo == 42) craftX = g.s.CraftX;  // where it stood when it fired
    if (g.s.FrameNo == 50) stopsBeforeRelease = TameStops();
    g.s.StopPlay = g.s.FrameNo >= 52;
  };
  Button4Click(*game);
  ASSERT_TRUE(PlayedAt(42, "fire.wav"));
  // The sound follows the craft across the screen: x 300 gives pan 0 and x 100 gives -2000. The
  // clamp keeps it within DirectSound's pan range.
  EXPECT_EQ(LastPlayOf("fire.wav").pan, std::clamp(craftX * 10 - 3000, -10000, 10000));
  EXPECT_FALSE(PlayedAt(44, "tame.wav"));
  ASSERT_TRUE(PlayedAt(45, "tame.wav"));  // held in frames 42, 43, 44 and 45
  EXPECT_EQ(LastPlayOf("tame.wav").pan, 0);
  EXPECT_EQ(LastPlayOf("tame.wav").volume, 0);
  // Letting go in frame 51 stops the charge sound on all ten voices.
  EXPECT_EQ(TameStops() - stopsBeforeRelease, 10u);
}

TEST_F(PlayEventsTest, CraftExplosionSoundsAndStopsTheMusicAndTheCharge) {
  size_t musicBeforeHit = 0;
  probe.onFrame = [&](Game& g) {
    if (g.s.FrameNo == 45) {
      g.world.CraftHit = 1;  // the world reports a hit; the craft dies in frame 46's step 33
      // The size now is the index of the first command logged after the hit.
      musicBeforeHit = music.size();
    }
    g.s.StopPlay = g.s.FrameNo >= 48;
  };
  Button4Click(*game);
  // Dying from frame 46; BlastFrameA starts at -1, so it reaches 0 in frame 48.
  EXPECT_EQ(FirstFrameOf("dokan.wav"), 48);
  // Fire is not held in this test, so these ten stops, one for each voice, come from the explosion
  // and not from a release.
  EXPECT_EQ(TameStops(), 10u);
  ASSERT_GE(music.size(), musicBeforeHit + 2);
  EXPECT_EQ(music[musicBeforeHit], "MediaPlayer1: stop");
  EXPECT_EQ(music[musicBeforeHit + 1], "FILE: close");
}

TEST_F(PlayEventsTest, WithMusicOffTheMusicPlaysOnThroughTheExplosion) {
  game.launcher.SetChecked(LauncherControl::CheckBox6, true);
  size_t musicBeforeHit = 0;
  probe.onFrame = [&](Game& g) {
    if (g.s.FrameNo == 45) {
      g.world.CraftHit = 1;
      musicBeforeHit = music.size();
    }
    // Compared inside the play, because the end of the play logs a stop and a close of its own.
    if (g.s.FrameNo == 48) {
      EXPECT_EQ(music.size(), musicBeforeHit);
    }
    g.s.StopPlay = g.s.FrameNo >= 48;
  };
  Button4Click(*game);
  EXPECT_EQ(FirstFrameOf("dokan.wav"), 48);
}

TEST_F(PlayEventsTest, StageClearSoundsTameWithTheClearMusic) {
  size_t musicBeforeClear = 0;
  probe.onFrame = [&](Game& g) {
    if (g.s.FrameNo == 45) {
      // Phase 3 with no enemy left makes the next frame, 46, move to phase 4 and change the music.
      g.world.Phase = 3;  // the boss has fallen
      g.world.LiveEnemyCount = 0;
      musicBeforeClear = music.size();
    }
    g.s.StopPlay = g.s.FrameNo >= 46;
  };
  Button4Click(*game);
  EXPECT_TRUE(PlayedAt(46, "tame.wav"));
  EXPECT_EQ(game->world.Phase, 4);
  // Only the first four commands after the clear are compared, since the end of the play adds more
  // behind them.
  const std::vector<std::string> clear(
      music.begin() + static_cast<std::ptrdiff_t>(musicBeforeClear),
      music.begin() + static_cast<std::ptrdiff_t>(musicBeforeClear) + 4);
  EXPECT_EQ(clear, (std::vector<std::string>{"MediaPlayer1: stop", "FILE: close",
                                             "FILE: open " + GameFile("clear.mid"), "FILE: play"}));
}

}  // namespace
