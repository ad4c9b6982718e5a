#include "platform/sdl_joystick.h"

#include <gtest/gtest.h>

#include "play/joystick.h"
#include "support/test_support.h"

namespace {

// A virtual stick of SDL stands in for a plugged-in controller.
class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stick_.Started()) << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real stick is plugged in";
    game->joystick = &stick_;
  }
  void TearDown() override { Unplug(); }

  void Plug(int buttons) {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, buttons, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    handle_ = SDL_JoystickOpen(device_);
    ASSERT_NE(handle_, nullptr) << SDL_GetError();
  }
  void Unplug() {
    if (handle_) SDL_JoystickClose(handle_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    handle_ = nullptr;
    device_ = -1;
  }
  void Poll() { PollJoystick(*game, 1, x_, y_, buttons_); }

  SdlJoystick stick_;
  TestGame game;
  int device_ = -1;
  SDL_Joystick* handle_ = nullptr;
  int32_t x_ = 0, y_ = 0, buttons_ = 0;
};

TEST(ScaleAxisTest, SdlRangeMapsOntoTheGameScale) {
  EXPECT_EQ(ScaleAxis(-32768), 0);
  EXPECT_EQ(ScaleAxis(0), 32768);
  EXPECT_EQ(ScaleAxis(32767), 65535);
}

TEST_F(SdlJoystickTest, NoStickReadsAsTheNoAnswerPresets) {
  Poll();
  EXPECT_EQ(x_, kNoStickX);
  EXPECT_EQ(y_, 32000);
  EXPECT_EQ(buttons_, 255);
}

TEST_F(SdlJoystickTest, AxesAndButtonsOfTheFirstStick) {
  Plug(4);
  ASSERT_EQ(SDL_JoystickSetVirtualAxis(handle_, 0, -32768), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualAxis(handle_, 1, 32767), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(handle_, 2, SDL_PRESSED), 0);
  Poll();
  EXPECT_EQ(x_, 0);
  EXPECT_EQ(y_, 65535);
  EXPECT_EQ(buttons_, 4);

  ASSERT_EQ(SDL_JoystickSetVirtualAxis(handle_, 0, 0), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(handle_, 2, SDL_RELEASED), 0);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(handle_, 0, SDL_PRESSED), 0);
  Poll();
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(buttons_, 1);
}

TEST_F(SdlJoystickTest, AStickNumberWithoutADeviceDoesNotAnswer) {
  Plug(1);
  int32_t x = 0, y = 0, buttons = 0;
  PollJoystick(*game, 2, x, y, buttons);
  EXPECT_EQ(x, kNoStickX);
}

TEST_F(SdlJoystickTest, UnpluggedStickStopsAnsweringAndComesBackWhenPluggedAgain) {
  Plug(2);
  Poll();
  EXPECT_EQ(x_, 32768);
  Unplug();
  Poll();
  EXPECT_EQ(x_, kNoStickX);
  EXPECT_EQ(buttons_, 255);
  Plug(2);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(handle_, 1, SDL_PRESSED), 0);
  Poll();
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(buttons_, 2);
}

}  // namespace
