/*
 * Drives SdlJoystick with virtual SDL devices and checks what reaches the game. Most tests set
 * axes, buttons or a hat on a VirtualDevice, then read them back through PollJoystick,
 * TakeButtonPresses or PollPadButtons. The fixture's SdlJoystick has to start SDL before a test
 * attaches a device, and tests refer to that device as index 0, so no other stick may be present.
 * The mapping tests look instead at what a file or an environment variable adds to SDL's database.
 */
#include "platform/sdl_joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "game/game.h"
#include "play/joystick.h"
#include "support/test_support.h"

namespace {

constexpr int kPlainStick = SDL_JOYSTICK_TYPE_UNKNOWN;
constexpr int kController = SDL_JOYSTICK_TYPE_GAMECONTROLLER;

// A virtual device of SDL stands in for a plugged-in controller. SDL's own
// mapping for a virtual game controller with 6 axes and 15 buttons names
// a:b0 b:b1 x:b2 y:b3 back:b4 guide:b5 start:b6 ... dpup:b11 dpdown:b12
// dpleft:b13 dpright:b14 leftx:a0 lefty:a1.
class VirtualDevice {
 public:
  // The handle is opened here because SDL's virtual setters work on an open joystick, not on a
  // device index.
  VirtualDevice(int type, int axes, int buttons, int hats) {
    device_ = SDL_JoystickAttachVirtual(static_cast<SDL_JoystickType>(type), axes, buttons, hats);
    EXPECT_GE(device_, 0) << SDL_GetError();
    handle_ = SDL_JoystickOpen(device_);
    EXPECT_NE(handle_, nullptr) << SDL_GetError();
  }
  ~VirtualDevice() { Unplug(); }
  // Closes the handle before detaching the device, then clears both fields so that a second call,
  // as from the destructor, does nothing.
  void Unplug() {
    if (handle_) SDL_JoystickClose(handle_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    handle_ = nullptr;
    device_ = -1;
  }
  // SDL applies a virtual value only at its next joystick update, so setting it alone changes no
  // reading.
  void Axis(int axis, Sint16 value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(handle_, axis, value), 0);
  }
  void Button(int button, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(handle_, button, down ? SDL_PRESSED : SDL_RELEASED), 0);
  }
  void Hat(Uint8 value) { ASSERT_EQ(SDL_JoystickSetVirtualHat(handle_, 0, value), 0); }
  std::string Guid() const {
    char text[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(handle_), text, sizeof text);
    return text;
  }

 private:
  int device_ = -1;
  SDL_Joystick* handle_ = nullptr;
};

class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stick_->Started()) << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real stick is plugged in";
    game->joystick = stick_.get();
  }
  void Poll() { PollJoystick(*game, 1, x_, y_, buttons_); }

  // Declared before game and so destroyed after it, because game->joystick holds only the address
  // of this object.
  std::unique_ptr<SdlJoystick> stick_ = std::make_unique<SdlJoystick>();
  TestGame game;
  int32_t x_ = 0, y_ = 0, buttons_ = 0;
};

constexpr uint32_t kStartBit = 1u << SDL_CONTROLLER_BUTTON_START;

TEST(ScaleAxisTest, SdlRangeMapsOntoTheGameScale) {
  EXPECT_EQ(ScaleAxis(-32768), 0);
  EXPECT_EQ(ScaleAxis(0), 32768);
  EXPECT_EQ(ScaleAxis(32767), 65535);
}

TEST_F(SdlJoystickTest, NoDeviceReadsCentredWithNothingPressed) {
  Poll();
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(y_, 32768);
  EXPECT_EQ(buttons_, 0);
  EXPECT_EQ(stick_->TakeButtonPresses(1), 0u);
}

TEST_F(SdlJoystickTest, APlainStickReadsAxesZeroAndOneItsFirstHatAndEveryButton) {
  VirtualDevice pad(kPlainStick, 2, 6, 1);
  EXPECT_FALSE(SDL_IsGameController(0));
  pad.Axis(0, -32768);
  pad.Axis(1, 32767);
  pad.Button(5, true);
  Poll();
  EXPECT_EQ(x_, 0);
  EXPECT_EQ(y_, 65535);
  EXPECT_EQ(buttons_, 32);

  // The axes go back to centre first, so the extremes that follow can come from the hat alone; up
  // gives y 0 and down 65535.
  pad.Axis(0, 0);
  pad.Axis(1, 0);
  pad.Hat(SDL_HAT_RIGHTUP);
  Poll();
  EXPECT_EQ(x_, 65535);
  EXPECT_EQ(y_, 0);
  pad.Hat(SDL_HAT_LEFTDOWN);
  Poll();
  EXPECT_EQ(x_, 0);
  EXPECT_EQ(y_, 65535);
  pad.Hat(SDL_HAT_CENTERED);
  Poll();
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(y_, 32768);
}

TEST_F(SdlJoystickTest, AMappedControllerMovesByPadAndStickAndFiresWithTheFaceButtons) {
  VirtualDevice pad(kController, 6, 15, 0);
  ASSERT_TRUE(SDL_IsGameController(0));
  pad.Axis(0, 32767);
  Poll();
  EXPECT_EQ(x_, 65535);
  EXPECT_EQ(buttons_, 0);
  pad.Axis(0, 0);
  pad.Button(13, true);  // pad left
  pad.Button(11, true);  // pad up
  Poll();
  EXPECT_EQ(x_, 0);
  EXPECT_EQ(y_, 0);
  pad.Button(13, false);
  pad.Button(11, false);
  // Each face button is released before the next is pressed, so each reading must be a single bit:
  // 1, 2, 4, then 8.
  for (int face = 0; face < 4; ++face) {
    pad.Button(face, true);
    Poll();
    EXPECT_EQ(buttons_, 1 << face) << face;
    pad.Button(face, false);
  }
  // Back, guide, Start and the shoulders do not fire.
  for (int other : {4, 5, 6, 9, 10}) pad.Button(other, true);
  Poll();
  EXPECT_EQ(buttons_, 0);
}

TEST_F(SdlJoystickTest, StartIsTakenOncePerPressAndPausesAsSDoes) {
  VirtualDevice pad(kController, 6, 15, 0);
  pad.Button(6, true);
  EXPECT_EQ(stick_->TakeButtonPresses(1), kStartBit);
  // The button is still down here: a held button is no new press, and letting it go is none
  // either.
  EXPECT_EQ(stick_->TakeButtonPresses(1), 0u);
  pad.Button(6, false);
  EXPECT_EQ(stick_->TakeButtonPresses(1), 0u);

  game->s.JoystickEnabled = 1;
  game->s.PlayRunning = 1;
  pad.Button(6, true);
  PollPadButtons(*game);
  EXPECT_EQ(game->s.PauseRequested, 1);
  pad.Button(6, false);
  PollPadButtons(*game);
  EXPECT_EQ(game->s.PauseRequested, 1);
  // With the joystick off Start does nothing.
  game->s.JoystickEnabled = 0;
  game->s.PauseRequested = 0;
  pad.Button(6, true);
  PollPadButtons(*game);
  EXPECT_EQ(game->s.PauseRequested, 0);
}

TEST_F(SdlJoystickTest, ThePlayersButtonsFireStopAndRestart) {
  VirtualDevice pad(kController, 6, 15, 0);
  ControlSettings& controls = game->controls;
  controls.buttons[static_cast<size_t>(Action::Fire)] = {ParseButtonName("rightshoulder")};
  controls.buttons[static_cast<size_t>(Action::Charge)] = {};
  controls.buttons[static_cast<size_t>(Action::Stop)] = {ParseButtonName("back")};
  controls.buttons[static_cast<size_t>(Action::Restart)] = {ParseButtonName("y")};
  pad.Button(0, true);  // a no longer fires
  Poll();
  EXPECT_EQ(buttons_, 0);
  pad.Button(10, true);
  Poll();
  // The bit follows SDL's button number, not the order of the bindings: the right shoulder is 10,
  // giving 1024.
  EXPECT_EQ(buttons_, 1 << 10);

  game->s.JoystickEnabled = 1;
  game->s.PlayRunning = 1;
  pad.Button(3, true);
  PollPadButtons(*game);
  EXPECT_EQ(game->s.RestartRequested, 1);
  EXPECT_FALSE(game->s.StopPlay);
  pad.Button(4, true);
  PollPadButtons(*game);
  EXPECT_TRUE(game->s.StopPlay);
  // Start pauses no more once the player took it off.
  controls.buttons[static_cast<size_t>(Action::Pause)] = {};
  pad.Button(6, true);
  PollPadButtons(*game);
  EXPECT_EQ(game->s.PauseRequested, 0);
}

TEST_F(SdlJoystickTest, UnpluggedStickLeavesNothingHeldAndComesBackWhenPluggedAgain) {
  auto pad = std::make_unique<VirtualDevice>(kController, 2, 2, 0);
  pad->Button(0, true);
  pad->Axis(0, -32768);
  Poll();
  EXPECT_EQ(x_, 0);
  EXPECT_EQ(buttons_, 1);
  // The device goes while its button and axis are still held, so the next poll must drop both
  // readings.
  pad.reset();
  Poll();
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(buttons_, 0);
  VirtualDevice again(kController, 2, 2, 0);
  again.Button(1, true);
  Poll();
  // The new pad's axis was never moved, so a reading of 0 here would be left over from the old
  // one.
  EXPECT_EQ(x_, 32768);
  EXPECT_EQ(buttons_, 2);
}

// SDL maps its own virtual devices itself, so the mappings from the file and
// the environment are looked up in SDL's database by the pad's identifier.
constexpr const char* kPadGuid = "03000000aa5500001234000000000000";

std::string MappingOf(const char* guid) {
  // SDL returns an allocated string that the caller must free, or null when it knows no mapping
  // for the identifier, which becomes "" here.
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  const std::string text = mapping ? mapping : "";
  SDL_free(mapping);
  return text;
}

TEST_F(SdlJoystickTest, TheMappingFileIsAddedToSdlsDatabase) {
  const std::string file = MakeTempDir() + "/gamecontrollerdb.txt";
  std::ofstream(file) << "# mappings\n"
                      << kPadGuid << ",File Pad,a:b7,b:b6,start:b0,leftx:a0,lefty:a1,"
                      << "platform:Linux,\n";
  // Without this check the later find could pass on a mapping SDL already had.
  EXPECT_EQ(MappingOf(kPadGuid), "");
  SdlJoystick mapped(file);
  EXPECT_NE(MappingOf(kPadGuid).find("File Pad,a:b7"), std::string::npos) << MappingOf(kPadGuid);
}

TEST_F(SdlJoystickTest, AMalformedMappingFileIsLeftOutAndTheStickStaysPlain) {
  VirtualDevice pad(kPlainStick, 2, 3, 0);
  const std::string file = MakeTempDir() + "/gamecontrollerdb.txt";
  std::ofstream(file) << "this is, not a mapping\n\xff\xfe,,,\n";
  testing::internal::CaptureStderr();
  // The message is expected during construction, so the capture spans just that; the pad was
  // attached earlier and must still be found.
  SdlJoystick withBadFile(file);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("gamecontrollerdb.txt"), std::string::npos) << told;
  game->joystick = &withBadFile;
  pad.Button(2, true);
  Poll();
  EXPECT_EQ(buttons_, 4);
}

// A plain TEST, because the fixture would start SDL before the variable is set, and SDL reads it
// when its controller part starts.
TEST(SdlJoystickEnvironment, SdlGameControllerConfigIsAddedToSdlsDatabase) {
  const std::string guid = "03000000bb6600005678000000000000";
  setenv("SDL_GAMECONTROLLERCONFIG", (guid + ",Env Pad,a:b3,leftx:a0,lefty:a1,").c_str(), 1);
  SdlJoystick stick;
  // Removed before the assertions, so that a failing ASSERT cannot leave it set for later tests.
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  ASSERT_TRUE(stick.Started());
  EXPECT_NE(MappingOf(guid.c_str()).find("Env Pad,a:b3"), std::string::npos);
}

}  // namespace
