/*
 * Runs the launcher against a view that notes the requests made of it, so that start-up sequences
 * can be compared as lists of words. The fixture ties the two together both ways: the launcher
 * calls the view, and a box clicked in the view goes back to the launcher. Flags in the shared
 * game state and files in the test's folder are checked beside the call list. The slide of the
 * craft picture is a plain step function, tested without a game.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/records_fixture.h"

namespace fs = std::filesystem;

namespace {

// A launcher view that writes down what the launcher asks of its window.
class NotingView : public HeadlessLauncher {
 public:
  void ShowLauncher() override { calls.push_back("show"); }
  void PumpMessages() override { calls.push_back("pump"); }
  void LoadWindowSettings() override { calls.push_back("window settings"); }
  void StartStartUpTimer() override { calls.push_back("start-up timer"); }
  void EnableStartButton() override { calls.push_back("enable start"); }
  void FocusStartButton() override { calls.push_back("focus start"); }
  void StartSlide() override { calls.push_back("slide"); }
  void ShowEasyLabel(bool shown) override { calls.push_back(shown ? "easy label" : "no label"); }
  void WarnWithoutSound(const std::string&) override { calls.push_back("sound warning"); }
  std::vector<std::string> calls;
};

class LauncherTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    fs::create_symlink(GameFile("pattern.x68"), "pattern.x68");
    // Sends the user file below the test's own folder, where the start-up test reads it back as
    // user/tessara/tessara.usr.
    setenv("XDG_DATA_HOME", (folder_ + "/user").c_str(), 1);
    game->launcher = &view;
    view.onBoxClicked = [this](LauncherControl box) { launcher.BoxClicked(box); };
  }

  // Must stay declared before the launcher: members are built in this order, and the launcher is
  // handed a reference to the view.
  NotingView view;
  Launcher launcher{*game, view};
};

TEST_F(LauncherTest, StartUpShowsTheWindowBeforeTheFilesAndAppliesTheStoredBoxesLast) {
  std::vector<unsigned char> settings(10, 0);
  settings[3] = 1;  // the easy setting
  WriteBytes("settei.dat", settings);
  launcher.StartUp({});
  const std::vector<std::string> expected = {
      "show", "pump", "pump", "easy label", "window settings", "sound warning", "start-up timer"};
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(game->s.StartupDone, 1);
  EXPECT_EQ(game->s.PracticeMode, 1);
  // The normal table first, then the easy one that the stored box asked for.
  EXPECT_EQ(ReadBytes("tivx_sht.dat").size(), 180u);
  EXPECT_EQ(ReadBytes("rensyu.dat").size(), 180u);
  EXPECT_EQ(ReadBytes("user/tessara/tessara.usr").size(), 256u);
  launcher.Shutdown();
  // Byte 3 keeps its stored 1, while bytes 2 and 5 are written as 1 although the stored file held
  // 0 there.
  EXPECT_EQ(ReadBytes("settei.dat"), (std::vector<unsigned char>{0, 0, 1, 1, 0, 1, 0, 0, 0, 0}));
}

TEST_F(LauncherTest, ARunAskedNotToWarnOrToWriteTheSettingsDoesNeither) {
  StartUpPlan plan;
  plan.warnWithoutSound = false;
  launcher.StartUp(plan);
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "sound warning"), 0);
  launcher.Shutdown(false);
  EXPECT_FALSE(fs::exists("settei.dat"));
}

// Either event may come first, and only the second one ends the start-up. The sound warning
// belongs to the music: it comes with MusicLoaded, whether that is the first or the second event.
TEST_F(LauncherTest, TheStartUpEndsOnceBothTheTimerAndTheMusicAreThere) {
  for (bool musicFirst : {false, true}) {
    SCOPED_TRACE(musicFirst);
    Launcher ending(*game, view);
    StartUpPlan plan;
    plan.musicPending = true;
    ending.StartUp(plan);
    // Drops what StartUp itself asked for, leaving only the calls the two events cause.
    view.calls.clear();
    using Calls = std::vector<std::string>;
    if (musicFirst) ending.MusicLoaded();
    if (!musicFirst) ending.StartUpTimerFired();
    EXPECT_EQ(view.calls, musicFirst ? Calls{"sound warning"} : Calls{});
    view.calls.clear();
    if (musicFirst) ending.StartUpTimerFired();
    if (!musicFirst) ending.MusicLoaded();
    Calls ended = {"enable start", "slide", "focus start"};
    if (!musicFirst) ended.insert(ended.begin(), "sound warning");
    EXPECT_EQ(view.calls, ended);
    // Both passes share one game, so the flag goes back to 0 for the second start-up.
    game->s.StartupDone = 0;
  }
}

// A false answer means the window must stay open for now: the request has been turned into
// StopPlay.
TEST_F(LauncherTest, AskingToCloseDuringAPlayEndsThePlayFirst) {
  EXPECT_TRUE(launcher.CloseRequested());
  game->s.PlayRunning = 1;
  EXPECT_FALSE(launcher.CloseRequested());
  EXPECT_TRUE(game->s.StopPlay);
  // A pass reset clears StopPlay and a pause may be on: the next pump ends the play anyway.
  game->s.StopPlay = false;
  game->s.PauseRequested = 1;
  launcher.AfterPump();
  EXPECT_TRUE(game->s.StopPlay);
  EXPECT_EQ(game->s.PauseRequested, 0);
}

// A step that would pass the edge is cut back to it and sets stop: 24 + 5 = 29 becomes 26. A
// picture already at or beyond the edge keeps its place, so 30 is not pulled back to 26.
TEST(CraftPictureSlide, StepsFiveToTheEdgeOfItsPanelAndStopsThere) {
  struct Case {
    int left, limit;
    SlideStep step;
  } const cases[] = {
      {-61, 26, {-56, true, false}}, {24, 26, {26, true, true}},
      {21, 26, {26, true, false}},  // lands on the edge without passing it
      {26, 26, {26, false, false}},  {30, 26, {30, false, false}},
  };
  for (const Case& c : cases) {
    const SlideStep step = NextSlideStep(c.left, c.limit);
    EXPECT_EQ(step.left, c.step.left) << c.left;
    EXPECT_EQ(step.moved, c.step.moved) << c.left;
    EXPECT_EQ(step.stop, c.step.stop) << c.left;
  }
  int left = -61;
  int steps = 0;
  // Both conditions are needed, as a picture that lands exactly on the edge never reports stop,
  // only a next step without movement. Here 17 steps reach -61 + 85 = 24, and the 18th is cut to
  // 26 and stops.
  for (SlideStep step{left, true, false}; !step.stop && step.moved; ++steps) {
    step = NextSlideStep(left, 26);
    left = step.left;
  }
  EXPECT_EQ(left, 26);
  EXPECT_EQ(steps, 18);
}

}  // namespace
