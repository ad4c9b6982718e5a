// Plays on a machine that lacks something: no audio device, a soundfont that
// will not load, a stick pulled out in the middle of the play.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl_joystick.h"
#include "platform/sound_output.h"
#include "play/driver.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "support/frame_limit.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace {

// A play of the stage at frame time 0 that ends after `frames` frames;
// `onFrame` runs after each presented frame.
class StagePlay : public FrameLimit {
 public:
  explicit StagePlay(long frames) : FrameLimit(frames) {}
  void FramePresented(Game& g) override {
    if (onFrame) onFrame(g, presented + 1);
    FrameLimit::FramePresented(g);
  }
  void Run(TestGame& game) {
    game->observer = this;
    game->s.StartupDone = 1;
    game.launcher.SetChecked(LauncherControl::RadioButton4, true);
    LoadStageScript(game->world, *game);
    Button4Click(*game);
    game->observer = nullptr;
  }
  std::function<void(Game&, long)> onFrame;
};

// A driver that is not there fails when the subsystem starts; the disk driver
// with a file it cannot make fails only when the device opens.
struct MissingDevice {
  const char* driver;
  const char* diskFile;
};

class WithoutAnAudioDevice : public testing::TestWithParam<MissingDevice> {};

INSTANTIATE_TEST_SUITE_P(DeviceFaults, WithoutAnAudioDevice,
                         testing::Values(MissingDevice{"no-such-driver", ""},
                                         MissingDevice{"disk", "/nonexistent/out.raw"}));

TEST_P(WithoutAnAudioDevice, AWholePlayRunsSilently) {
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);
  ScopedEnv diskFile("SDL_DISKAUDIOFILE", GetParam().diskFile);
  TestGame game;
  game->sound.SoundUnavailable = 0;
  ASSERT_EQ(OpenSoundDevice(*game), nullptr);
  CreateEffectSlots(game->sound, *game, game->host);
  StagePlay play(600);
  play.Run(game);
  EXPECT_EQ(play.presented, 600);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  DestroyEffectSlots(game->sound);
  DoneDirectSound(game->sound);
}

TEST(DeviceFaults, ASoundfontThatWillNotLoadSilencesOnlyTheMusic) {
  const std::string junk = MakeTempDir() + "/broken.sf2";
  WriteBytes(junk, {'n', 'o', 't', ' ', 'a', ' ', 's', 'f', '2'});
  TestGame game;
  SoundOptions options;
  options.soundfont = junk;
  auto output = OpenSoundDevice(*game, options);
  ASSERT_NE(output, nullptr) << "SDL_AUDIODRIVER=dummy gives a device";
  EXPECT_EQ(output->TrackPlayer(), nullptr);
  EXPECT_EQ(game->sound.trackPlayer, nullptr);
  EXPECT_EQ(game->sound.SoundUnavailable, 0);
  CreateEffectSlots(game->sound, *game, game->host);
  for (int cue = 0; cue <= 4; ++cue) PlayMusic(game->sound, *game, cue);
  StagePlay play(300);
  play.Run(game);
  EXPECT_EQ(play.presented, 300);
  DestroyEffectSlots(game->sound);
  DoneDirectSound(game->sound);
}

// Plugged in at frame 100 with its stick left and a button down, pulled out at
// frame 200: the craft moves and fires at once, then stops with nothing held.
TEST(DeviceFaults, AControllerPluggedInAndPulledOutDuringAPlay) {
  SdlJoystick stick;
  ASSERT_TRUE(stick.Started()) << SDL_GetError();
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real stick is plugged in";
  TestGame game;
  game->joystick = &stick;
  game.launcher.SetChecked(LauncherControl::CheckBox1, true);
  StagePlay play(400);
  int device = -1;
  SDL_Joystick* handle = nullptr;
  int32_t moveWhilePlugged = -1, fireWhilePlugged = -1, enabledWhilePlugged = -1;
  play.onFrame = [&](Game& g, long frame) {
    if (frame == 100) {
      device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
      handle = SDL_JoystickOpen(device);
      SDL_JoystickSetVirtualAxis(handle, 0, -32768);
      SDL_JoystickSetVirtualButton(handle, 0, SDL_PRESSED);
    }
    if (frame == 102) {
      moveWhilePlugged = g.s.MoveCodeX;
      fireWhilePlugged = g.s.FireRequest;
      enabledWhilePlugged = g.s.JoystickEnabled;
    }
    if (frame == 200) {
      SDL_JoystickClose(handle);
      SDL_JoystickDetachVirtual(device);
    }
  };
  play.Run(game);
  EXPECT_EQ(enabledWhilePlugged, 1);
  EXPECT_EQ(moveWhilePlugged, 4);
  EXPECT_EQ(fireWhilePlugged, 1);
  EXPECT_EQ(play.presented, 400);
  // The held button and stick went with the controller.
  EXPECT_EQ(game->s.StickButtons, 0);
  EXPECT_EQ(game->s.FireRequest, 0);
  EXPECT_EQ(game->s.MoveCodeX, 0);
}

}  // namespace
