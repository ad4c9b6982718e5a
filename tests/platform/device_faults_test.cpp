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

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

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
    LoadStageScript(*game);
    Button4Click(*game);
    game->observer = nullptr;
  }
  std::function<void(Game&, long)> onFrame;
};

TEST(DeviceFaults, WithoutAnAudioDeviceAWholePlayRunsSilently) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  TestGame game;
  game->sound.SoundUnavailable = 0;
  ASSERT_EQ(OpenSoundDevice(*game), nullptr);
  CreateEffectSlots(*game);
  StagePlay play(600);
  play.Run(game);
  EXPECT_EQ(play.presented, 600);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  DestroyEffectSlots(*game);
  DoneDirectSound(*game);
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
  CreateEffectSlots(*game);
  for (int cue = 0; cue <= 4; ++cue) PlayMusic(*game, cue);
  StagePlay play(300);
  play.Run(game);
  EXPECT_EQ(play.presented, 300);
  DestroyEffectSlots(*game);
  DoneDirectSound(*game);
}

TEST(DeviceFaults, AStickPulledOutMidPlayLeavesTheKeyboardInCharge) {
  SdlJoystick stick;
  ASSERT_TRUE(stick.Started()) << SDL_GetError();
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real stick is plugged in";
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* handle = SDL_JoystickOpen(device);
  ASSERT_NE(handle, nullptr) << SDL_GetError();
  ASSERT_EQ(SDL_JoystickSetVirtualButton(handle, 0, SDL_PRESSED), 0);

  TestGame game;
  game->joystick = &stick;
  game.launcher.SetChecked(LauncherControl::CheckBox1, true);
  StagePlay play(400);
  int32_t enabledBefore = 0;
  play.onFrame = [&](Game& g, long frame) {
    if (frame != 200) return;
    enabledBefore = g.s.JoystickEnabled;
    SDL_JoystickClose(handle);
    SDL_JoystickDetachVirtual(device);
  };
  play.Run(game);
  EXPECT_EQ(enabledBefore, 1);
  EXPECT_EQ(play.presented, 400);
  EXPECT_EQ(game->s.JoystickEnabled, 0);
  // The held button went with the stick: nothing fires by itself any more.
  EXPECT_EQ(game->s.StickButtons, 0);
  EXPECT_EQ(game->s.FireRequest, 0);
}

}  // namespace
