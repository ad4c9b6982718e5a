/*
 * Runs plays through Button4Click and checks the sounds they cause, in order and by frame. A
 * recording device collects the effect events, and two recording players append to one shared
 * music log, so the order between the players can be compared too. The loop calls SoundProbe as
 * its observer, which ties effect events to frames and passes. Its onFrame hook is where a test
 * stops or restarts the play.
 */
#include <gtest/gtest.h>

#include <map>

#include "play/driver.h"
#include "play/frame_observer.h"
#include "sound/recording_sound.h"
#include "support/test_support.h"

namespace {

using Kind = EffectEvent::Kind;

// Notes which effect plays went off in which frame of the loop.
struct SoundProbe : FrameObserver {
  explicit SoundProbe(RecordingSoundDevice& d) : device(d) {}
  void PassStarted(Game&) override {
    ++passes;
    passStartEvents.push_back(device.events.size());
    // Skips what was logged before the pass started, such as the opening fire.wav and the warm-up,
    // so it is not counted for the pass's first frame.
    seen = device.events.size();
  }
  void FramePresented(Game& g) override {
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
    InitDirectSound(*game, &device);
    CreateEffectSlots(*game);
    game->sound.trackPlayer = &track;
    game->sound.MediaPlayer1 = &boss;
    EXPECT_EQ(LoadBossMusic(*game), "");
    // Drops whatever loading the boss music logged, so a test compares only the cues of its own
    // play.
    music.clear();
    game->observer = &probe;
    game->s.StartupDone = 1;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  }
  ~PlaySoundsTest() override { DestroyEffectSlots(*game); }

  // The device and the music log come first because probe, track and boss are built from them, and
  // members are constructed in this order.
  RecordingSoundDevice device;
  std::vector<std::string> music;
  RecordingMidiPlayer track{"FILE", music};
  RecordingMidiPlayer boss{"MediaPlayer1", music};
  TestGame game;
  SoundProbe probe{device};
};

TEST_F(PlaySoundsTest, PlayStartSoundsFireThenWarmsUpEveryEffectSilently) {
  // Frame 12 is just late enough for the frame 10 sound to have gone off.
  probe.onFrame = [](Game& g) { g.s.StopPlay = g.s.FrameNo >= 12; };
  Button4Click(*game);
  const auto plays = device.EventsOf(Kind::Play);
  ASSERT_GE(plays.size(), 9u);
  EXPECT_EQ(plays[0].effect, "fire.wav");
  EXPECT_EQ(plays[0].volume, 0);
  const char* slotOrder[] = {"fire.wav", "start.wav", "dokan.wav", "beem1.wav",
                             "pow.wav",  "kin.wav",   "tame.wav",  "beem2.wav"};
  // After the audible fire.wav at volume 0 come eight plays at -10000, the silent end of
  // DirectSound's volume scale, in slot order.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(plays[1 + i].effect, slotOrder[i]);
    EXPECT_EQ(plays[1 + i].volume, -10000);
  }
  EXPECT_EQ(game->sound.EffectsWarmedUp, 1);
  // The fly-in's sound at frame 10, and nothing else in the opening.
  EXPECT_EQ(probe.byFrame[10], std::vector<std::string>{"start.wav"});
  EXPECT_EQ(probe.byFrame.size(), 1u);
}

TEST_F(PlaySoundsTest, MusicCuesOfAPlayAndItsPasses) {
  probe.onFrame = [&](Game& g) {
    // Both passes are cut short at frame -45: the first asks for a restart, the second ends the
    // play.
    if (probe.passes == 1 && g.s.FrameNo == -45) g.s.RestartRequested = 1;
    if (probe.passes == 2 && g.s.FrameNo == -45) g.s.StopPlay = true;
  };
  Button4Click(*game);
  ASSERT_EQ(probe.passes, 2);
  const std::string stage = "FILE: open " + GameFile("tessara.mid");
  const std::vector<std::string> pass = {"MediaPlayer1: stop", "FILE: close", stage, "FILE: play",
                                         "MediaPlayer1: seek start"};
  // The whole log is 2 + 5 + 5 + 2 = 14 lines: play start, two equal passes, end of play.
  std::vector<std::string> expected = {"MediaPlayer1: stop", "FILE: close"};  // play start
  expected.insert(expected.end(), pass.begin(), pass.end());
  expected.insert(expected.end(), pass.begin(), pass.end());
  expected.insert(expected.end(), {"MediaPlayer1: stop", "FILE: close"});  // end of play
  EXPECT_EQ(music, expected);

  // The second pass opens with fire.wav; the warm-up happens only once.
  const auto& events = device.events;
  ASSERT_EQ(probe.passStartEvents.size(), 2u);
  const size_t secondPass = probe.passStartEvents[1];
  // Keeps the index secondPass - 1 below from wrapping round.
  ASSERT_GE(secondPass, 1u);
  EXPECT_EQ(events[secondPass - 1].effect, "fire.wav");
  EXPECT_EQ(events[secondPass - 1].volume, 0);
  // One fire.wav at the start, eight warm-up plays and one fire.wav for the second pass make ten.
  EXPECT_EQ(device.EventsOf(Kind::Play).size(), 1u + 8u + 1u);
}

TEST_F(PlaySoundsTest, WithoutSoundAPlayIsSilentAndStillWarmsUpOnce) {
  game->sound.SoundUnavailable = 1;
  probe.onFrame = [](Game& g) { g.s.StopPlay = g.s.FrameNo >= 12; };
  Button4Click(*game);
  EXPECT_TRUE(device.events.empty());
  // The flag is set although no effect reached the device, so it tells that the warm-up step was
  // passed, not that sounds were played.
  EXPECT_EQ(game->sound.EffectsWarmedUp, 1);
}

}  // namespace
