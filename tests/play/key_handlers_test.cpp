/*
 * Sends key presses and releases through FormKeyDown and FormKeyUp and checks what they leave
 * behind, mostly held flags and requests in PlayState, but also effects on the launcher, the
 * sound, the trace file and the host. The same key can mean different things with different
 * modifiers, so many tests pair a chord with a near miss that must not work. The last test runs
 * the handler together with PauseWait, which share PauseRequested and PauseEnd.
 */
#include "play/key_handlers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "headless/recording_sound.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "support/test_support.h"

namespace {

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

class KeyHandlersTest : public ::testing::Test {
 protected:
  // The handler may change the key it is given. Returning the local copy lets a test see the
  // result: Space for a fire key, 0 for a swallowed one.
  int Down(int key, ShiftState shift = kNoShift) {
    FormKeyDown(*game, key, shift);
    return key;
  }
  void Up(int key, ShiftState shift = kNoShift) { FormKeyUp(*game, key, shift); }
  PlayState& s() { return game->s; }

  TestGame game;
};

TEST_F(KeyHandlersTest, FireKeysAreRewrittenToSpaceAndHoldFire) {
  for (int key : {kVkSpace, kVkZ, kVkX, kVkShift, kVkControl}) {
    s().HeldFire = 0;
    EXPECT_EQ(Down(key), kVkSpace) << key;
    EXPECT_EQ(s().HeldFire, 1) << key;
  }
}

TEST_F(KeyHandlersTest, ReleasingAnyFireKeyOrEnterReleasesFire) {
  // Enter is in this list though it is no fire key when pressed.
  for (int key : {kVkSpace, kVkZ, kVkX, kVkShift, kVkControl, kVkReturn}) {
    s().HeldFire = 1;
    Up(key);
    EXPECT_EQ(s().HeldFire, 0) << key;
  }
}

TEST_F(KeyHandlersTest, ArrowsAndKeypadDigitsHoldAndReleaseTheirDirection) {
  struct Case {
    int key;
    int32_t PlayState::*held;
  };
  const Case cases[] = {
      {kVkLeft, &PlayState::HeldLeft},   {kVkNumpad4, &PlayState::HeldLeft},
      {kVkRight, &PlayState::HeldRight}, {kVkNumpad6, &PlayState::HeldRight},
      {kVkUp, &PlayState::HeldUp},       {kVkNumpad8, &PlayState::HeldUp},
      {kVkDown, &PlayState::HeldDown},   {kVkNumpad2, &PlayState::HeldDown},
  };
  for (const Case& c : cases) {
    // Pressed with Shift down because Shift is itself a fire key, so the player must be able to
    // steer while holding it.
    Down(c.key, kShiftDown);
    EXPECT_EQ(s().*c.held, 1) << c.key;
    Up(c.key);
    EXPECT_EQ(s().*c.held, 0) << c.key;
  }
}

TEST_F(KeyHandlersTest, ReleasesAreIgnoredInAReplay) {
  s().ReplayMode = 1;
  s().HeldLeft = s().HeldFire = 1;
  Up(kVkLeft);
  Up(kVkSpace);
  EXPECT_EQ(s().HeldLeft, 1);
  EXPECT_EQ(s().HeldFire, 1);
}

TEST_F(KeyHandlersTest, AbortKeysMatchTheirModifierSetExactly) {
  struct Case {
    int key;
    ShiftState shift;
    bool stops;
  };
  // E stops the play with Ctrl alone, and adding Shift is enough to prevent it. Escape stops it
  // with each modifier set tried here.
  const Case cases[] = {
      {kVkE, kCtrlDown, true},     {kVkE, kShiftCtrl, false},     {kVkE, kNoShift, false},
      {kVkEscape, kNoShift, true}, {kVkEscape, kShiftCtrl, true}, {kVkEscape, kAltDown, true},
  };
  for (const Case& c : cases) {
    s().StopPlay = false;
    game->world.Score = 12;
    Down(c.key, c.shift);
    EXPECT_EQ(s().StopPlay, c.stops) << c.key << " " << int{c.shift};
    // Stopping also wipes the score, so an aborted play ends with 0 rather than 12.
    EXPECT_EQ(game->world.Score, c.stops ? 0 : 12) << c.key << " " << int{c.shift};
  }
}

TEST_F(KeyHandlersTest, EnterRestartsThePassWithAnyModifiers) {
  Down(kVkReturn, kShiftCtrl);
  EXPECT_EQ(s().RestartRequested, 1);
}

TEST_F(KeyHandlersTest, SwatchChordShowsTheSwatchAndSwallowsTheKey) {
  EXPECT_EQ(Down(kVkC, kShiftCtrl), 0);
  EXPECT_EQ(s().ShowSwatch, 1);
  s().ShowSwatch = 0;
  // Without Shift the chord is incomplete, and the key passes through unchanged.
  EXPECT_EQ(Down(kVkC, kCtrlDown), kVkC);
  EXPECT_EQ(s().ShowSwatch, 0);
}

TEST_F(KeyHandlersTest, SwatchColourKeys) {
  // Alt+E picks a colour while Ctrl+E aborts the play, so the handler has to tell the modifiers
  // apart.
  const std::pair<int, int32_t> cases[] = {{kVkQ, 1}, {kVkW, 100}, {kVkE, 200}};
  for (auto [key, colour] : cases) {
    Down(key, kAltDown);
    EXPECT_EQ(s().SwatchColour, colour) << key;
  }
  // Counts on from the 200 left by the last case: two steps up give 202, one down 201.
  Down(kVkAdd);
  Down(kVkAdd);
  EXPECT_EQ(s().SwatchColour, 202);
  Down(kVkSubtract);
  EXPECT_EQ(s().SwatchColour, 201);
}

TEST_F(KeyHandlersTest, CodeBoxChordAlsoAsksForThePause) {
  Down(kVkS, kShiftCtrl);
  EXPECT_EQ(game.launcher.codeBoxCount, 1);
  EXPECT_EQ(s().PauseRequested, 1);
  Down(kVkS, kCtrlDown);
  EXPECT_EQ(game.launcher.codeBoxCount, 1);
}

TEST_F(KeyHandlersTest, TKeyGivesTheBossMusicCue) {
  std::vector<std::string> log;
  RecordingMidiPlayer track{"FILE", log};
  RecordingMidiPlayer boss{"MediaPlayer1", log};
  game->sound.trackPlayer = &track;
  game->sound.MediaPlayer1 = &boss;
  ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  Down(kVkT, kCtrlDown);
  EXPECT_TRUE(boss.IsPlaying());
}

TEST_F(KeyHandlersTest, SkipChordWorksOnlyBeforeFrame100) {
  // Frame 99 is the last at which the chord works. It sets the frame back to 40, and the trace
  // position goes with it so that the two stay in step.
  s().FrameNo = 99;
  Down(kVkP, kShiftCtrl);
  EXPECT_EQ(s().FrameNo, 40);
  EXPECT_EQ(game->trace.TraceFrame, 40);
  EXPECT_EQ(s().CraftX, 100);
  EXPECT_EQ(s().CraftY, 280);
  EXPECT_EQ(s().SkipIntro, 1);

  // Cleared so that the flag left by the first press can't hide a second skip.
  s().SkipIntro = 0;
  s().FrameNo = 100;
  Down(kVkP, kShiftCtrl);
  EXPECT_EQ(s().FrameNo, 100);
  EXPECT_EQ(s().SkipIntro, 0);
}

TEST_F(KeyHandlersTest, InvincibilityOnlyWithTheExactChord) {
  // M with another modifier set writes 0 instead of leaving the flag alone. The first and third
  // rows switch it on so that the row after each has something to switch off.
  const std::pair<ShiftState, int32_t> cases[] = {
      {kShiftCtrl, 1}, {kCtrlDown, 0}, {kShiftCtrl, 1}, {kNoShift, 0}, {kShiftCtrl | kAltDown, 0}};
  for (auto [shift, invincible] : cases) {
    Down(kVkM, shift);
    EXPECT_EQ(s().Invincible, invincible) << int{shift};
  }
}

TEST_F(KeyHandlersTest, JoystickKeyTicksTheBoxOnlyOutsideAPlay) {
  // During a play the key changes only the setting; the launcher's box is left unticked.
  s().PlayRunning = 1;
  Down(kVkJ);
  EXPECT_EQ(s().JoystickEnabled, 1);
  EXPECT_FALSE(game.launcher.IsChecked(LauncherControl::CheckBox1));
  s().PlayRunning = 0;
  s().JoystickEnabled = 0;
  Down(kVkJ);
  EXPECT_EQ(s().JoystickEnabled, 1);
  EXPECT_TRUE(game.launcher.IsChecked(LauncherControl::CheckBox1));
}

TEST_F(KeyHandlersTest, TraceChordWritesTheTraceOfTheMode) {
  char old[4096];
  // The trace is written to the current directory, so the test moves to a temporary one and has to
  // come back.
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(MakeTempDir().c_str()), 0);
  // Entry 1 is the first one saved and ends up in byte 0 of the file. Practice mode selects the
  // file name tr_ren.dat.
  game->trace.TraceMoveX[1] = 6;
  s().PracticeMode = 1;
  Down(kVkH, kCtrlDown);
  EXPECT_TRUE(ReadBytes("tr_ren.dat").empty());
  Down(kVkH, kShiftCtrl);
  const std::vector<unsigned char> bytes = ReadBytes("tr_ren.dat");
  // Goes back before the size is asserted, since a failed ASSERT leaves the function and later
  // tests would run in the temporary directory.
  ASSERT_EQ(chdir(old), 0);
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes[0], 0x06);
}

// Watching someone else's trace never takes the place of the player's own.
TEST_F(KeyHandlersTest, TraceChordDuringAReplayWritesNothing) {
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(MakeTempDir().c_str()), 0);
  s().ReplayMode = 1;
  Down(kVkH, kShiftCtrl);
  // Read before leaving the directory, because the file name is relative.
  const bool written = !ReadBytes("tr.dat").empty();
  ASSERT_EQ(chdir(old), 0);
  EXPECT_FALSE(written);
}

TEST_F(KeyHandlersTest, EmergencyExitShutsDisplayAndSoundDownAndEnds) {
  RecordingSoundDevice device;
  std::vector<std::string> log;
  RecordingMidiPlayer track{"FILE", log};
  // The device must be attached first, or the null check at the end would prove nothing.
  InitDirectSound(game->sound, &device);
  game->sound.trackPlayer = &track;
  ASSERT_EQ(game->sound.SoundUnavailable, 0);
  game->display.Open = true;
  game.host.cursorCount = -3;
  // The test host ends the process by throwing, so the state after the shutdown can still be
  // examined.
  EXPECT_THROW(Down(kVk1, kShiftDown), ProcessEnded);
  EXPECT_FALSE(game->display.Open);
  EXPECT_EQ(game.host.cursorCount, -2);  // shown once, not until visible
  EXPECT_EQ(log, std::vector<std::string>{"FILE: close"});
  EXPECT_EQ(game->sound.device, nullptr);  // the device is released
  EXPECT_NO_THROW(Down(kVk1, kShiftCtrl));
  EXPECT_NO_THROW(Down(kVk1));
}

// The pause: the first S asks for it and lets one frame run; while paused each
// further S lets one more frame run; any other key resumes for good.
TEST_F(KeyHandlersTest, PauseHandshake) {
  Down(kVkS);
  EXPECT_EQ(s().PauseRequested, 1);
  EXPECT_EQ(s().PauseEnd, 1);

  std::vector<int> keys = {kVkS};
  // Keys arrive from inside the wait, one for each pump, as window messages would. After the list
  // runs out, further pumps do nothing.
  game.host.onPump = [&] {
    if (keys.empty()) return;
    Down(keys.front());
    keys.erase(keys.begin());
  };
  PauseWait(*game);
  EXPECT_EQ(s().PauseRequested, 1);
  EXPECT_EQ(s().PauseEnd, 1);

  const int pumps = game.host.pumpCount;
  s().HeldLeft = 0;
  // PauseEnd is still 1 from the last S when the second wait begins. The wait must not take that
  // old value as its signal, so the arrow comes only at the third pump and the count shows that it
  // waited.
  game.host.onPump = [&] {
    if (game.host.pumpCount == pumps + 3) Down(kVkLeft);
  };
  PauseWait(*game);
  EXPECT_EQ(game.host.pumpCount, pumps + 3);
  EXPECT_EQ(s().PauseRequested, 0);
  EXPECT_EQ(s().HeldLeft, 1);  // the resuming arrow is also held
}

}  // namespace
