/*
 * Runs the input step, which turns keys, joystick or a recorded trace into move codes and a fire
 * request for one frame. ReadInput returns false when fire should end the result screen, which is
 * phase 5, and true otherwise. Live input and replay share the same output fields, so the tests
 * preset stale or competing values and check that they are overwritten.
 */
#include "play/craft_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/joystick.h"
#include "support/test_support.h"

namespace {

// A stick whose reading the test sets; it can also stop answering.
class FakeJoystick : public Joystick {
 public:
  // Counts the call even when it fails, so a test can tell whether the stick was asked at all. On
  // failure the output arguments are left untouched.
  bool ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) override {
    ++reads;
    if (!answers || n != 1) return false;
    x = stickX;
    y = stickY;
    buttons = stickButtons;
    return true;
  }
  bool answers = true;
  // 32768 is the middle of the range 0 to 65535 and lies inside the dead zone, so an untouched
  // fake stick gives no movement.
  int32_t stickX = 32768, stickY = 32768, stickButtons = 0;
  int reads = 0;
};

class CraftInputTest : public ::testing::Test {
 protected:
  CraftInputTest() { game->joystick = &stick; }
  PlayState& s() { return game->s; }

  FakeJoystick stick;
  TestGame game;
};

TEST_F(CraftInputTest, JoystickOffGivesTheRestingReading) {
  // Leftovers of an earlier frame, which the step has to clear even though no joystick is read.
  s().MoveCodeX = 4;
  s().FireRequest = 1;
  EXPECT_TRUE(ReadInput(*game));
  EXPECT_EQ(stick.reads, 0);
  EXPECT_EQ(s().StickX, 32000);
  EXPECT_EQ(s().StickY, 32000);
  EXPECT_EQ(s().StickButtons, 0);
  EXPECT_EQ(s().MoveCodeX, 0);
  EXPECT_EQ(s().FireRequest, 0);
}

TEST_F(CraftInputTest, StickDeadZoneIs22000To42000) {
  struct Case {
    int32_t x, y, codeX, codeY;
  };
  // The limits themselves still count as rest: 22000 and 42000 give 0, while 21999 and 42001 give
  // a direction. The codes follow the numeric keypad: 4 left, 6 right, 8 up, 2 down.
  const Case cases[] = {{21999, 42001, 4, 2},
                        {22000, 42000, 0, 0},
                        {42001, 21999, 6, 8},
                        {32768, 32768, 0, 0},
                        {0, 65535, 4, 2}};
  s().JoystickEnabled = 1;
  for (const Case& c : cases) {
    stick.stickX = c.x;
    stick.stickY = c.y;
    ASSERT_TRUE(ReadInput(*game));
    EXPECT_EQ(s().MoveCodeX, c.codeX) << c.x;
    EXPECT_EQ(s().MoveCodeY, c.codeY) << c.y;
    EXPECT_EQ(s().FireRequest, 0);
  }
}

TEST_F(CraftInputTest, AnyButtonOrHeldFireAsksForFire) {
  s().JoystickEnabled = 1;
  // Bit 3 alone is set, to show that fire is not tied to the first button.
  stick.stickButtons = 8;
  ReadInput(*game);
  EXPECT_EQ(s().FireRequest, 1);
  stick.stickButtons = 0;
  ReadInput(*game);
  EXPECT_EQ(s().FireRequest, 0);
  s().HeldFire = 1;
  ReadInput(*game);
  EXPECT_EQ(s().FireRequest, 1);
}

TEST_F(CraftInputTest, SilentStickSwitchesTheJoystickOffWithoutFiring) {
  s().JoystickEnabled = 1;
  stick.answers = false;
  // In phase 5 a fire request would make ReadInput return false, so a failed reading that was
  // taken for a pressed button would show here.
  game->world.Phase = 5;
  EXPECT_TRUE(ReadInput(*game));  // no phantom button ends the result screen
  EXPECT_EQ(s().JoystickEnabled, 0);
  EXPECT_EQ(s().StickX, kNoStickX);
  EXPECT_EQ(s().StickButtons, 0);
  EXPECT_EQ(s().FireRequest, 0);
  EXPECT_EQ(s().MoveCodeX, 0);
  ReadInput(*game);
  EXPECT_EQ(stick.reads, 1);  // not asked again until J switches it on
}

TEST_F(CraftInputTest, NoJoystickAtAllReadsAsASilentStick) {
  // A null joystick has to follow the same path as one that fails to answer.
  game->joystick = nullptr;
  s().JoystickEnabled = 1;
  ReadInput(*game);
  EXPECT_EQ(s().JoystickEnabled, 0);
}

TEST_F(CraftInputTest, FireEndsTheResultScreen) {
  game->world.Phase = 5;
  EXPECT_TRUE(ReadInput(*game));
  s().HeldFire = 1;
  EXPECT_FALSE(ReadInput(*game));
  s().HeldFire = 0;
  s().JoystickEnabled = 1;
  stick.stickButtons = 1;
  EXPECT_FALSE(ReadInput(*game));
  // The button is still held, so the change of result comes from the phase alone.
  game->world.Phase = 4;
  EXPECT_TRUE(ReadInput(*game));
}

TEST_F(CraftInputTest, ReplayTakesTheFrameFromTheTraceWhateverIsHeld) {
  s().ReplayMode = 1;
  game->trace.TraceFrame = 7;
  game->trace.TraceMoveX[7] = 6;
  game->trace.TraceMoveY[7] = 2;
  game->trace.TraceFire[7] = 1;
  // Held keys contradict the trace on purpose. The step must clear them, or they would steer the
  // craft on top of the recorded movement.
  s().HeldLeft = s().HeldUp = s().HeldFire = 1;
  EXPECT_TRUE(ReadInput(*game));
  EXPECT_EQ(s().HeldLeft, 0);
  EXPECT_EQ(s().HeldUp, 0);
  EXPECT_EQ(s().HeldFire, 0);
  EXPECT_EQ(s().MoveCodeX, 6);
  EXPECT_EQ(s().MoveCodeY, 2);
  EXPECT_EQ(s().StickButtons, 1);
  EXPECT_EQ(s().FireRequest, 1);
  EXPECT_FALSE(s().StopPlay);
}

TEST_F(CraftInputTest, KeyboardFireCannotEndAReplaysResultScreen) {
  s().ReplayMode = 1;
  game->world.Phase = 5;
  s().HeldFire = 1;
  game->trace.TraceFrame = 100;
  // Fire comes from the keyboard and from the trace here, and still the return value stays true.
  game->trace.TraceFire[100] = 1;
  EXPECT_TRUE(ReadInput(*game));
}

TEST_F(CraftInputTest, ReplayEndsAfterFrame6000WhichRunsWithoutInput) {
  s().ReplayMode = 1;
  // Frame 6000 is the last one read from the trace. On 6001 the move code and the fire request are
  // 0 and StopPlay is raised.
  game->trace.TraceFrame = 6000;
  game->trace.TraceMoveX[6000] = 4;
  ReadInput(*game);
  EXPECT_EQ(s().MoveCodeX, 4);
  EXPECT_FALSE(s().StopPlay);
  game->trace.TraceFrame = 6001;
  ReadInput(*game);
  EXPECT_EQ(s().MoveCodeX, 0);
  EXPECT_EQ(s().FireRequest, 0);
  EXPECT_TRUE(s().StopPlay);
}

// With autofire, a held fire button asks for fire on every third frame only;
// a held charge button asks on every frame, as fire always did.
TEST_F(CraftInputTest, AutofireTurnsAHeldFireButtonIntoEveryNthFrame) {
  game->controls.Autofire = 3;
  s().JoystickEnabled = 1;
  stick.stickButtons = 1;  // a, a fire button
  std::vector<int32_t> requests;
  for (int frame = 0; frame < 7; ++frame) {
    ASSERT_TRUE(ReadInput(*game));
    requests.push_back(s().FireRequest);
    // The fire button is taken out of StickButtons and reaches the game only through FireRequest,
    // whereas the charge button below keeps its bit.
    EXPECT_EQ(s().StickButtons, 0);
  }
  // With a period of 3, the calls numbered 0, 3 and 6 ask for a shot.
  EXPECT_EQ(requests, (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 1}));
  stick.stickButtons = 1 << 2;  // x, a charge button
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(ReadInput(*game));
    EXPECT_EQ(s().FireRequest, 1);
    EXPECT_EQ(s().StickButtons, 1 << 2);
  }
  stick.stickButtons = 0;
  ASSERT_TRUE(ReadInput(*game));
  // Releasing the button resets the count, so the next hold asks for fire on its first frame
  // again.
  EXPECT_EQ(s().AutoFireCount, 0);
}

}  // namespace
