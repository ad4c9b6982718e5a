// The window mode's start as a player sees it on standard error: nothing when
// it works, one line without a sound device, one line for a second copy.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/instance_lock.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct Start {
  int status = -1;
  std::string err;
};

// The real program started on a copy of the game folder with Qt's offscreen
// platform, stopped after `seconds` when it is still running.
Start StartWindow(const std::string& folder, const std::string& env, int seconds = 3) {
  const std::string err = folder + "/stderr.txt";
  const std::string command = "cd " + folder + " && env XDG_DATA_HOME=" + folder +
                              "/user QT_QPA_PLATFORM=offscreen " + env + " timeout " +
                              std::to_string(seconds) + " ./tessara 2>" + err;
  Start start;
  const int wait = std::system(command.c_str());
  start.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  const auto bytes = ReadBytes(err);
  start.err.assign(bytes.begin(), bytes.end());
  fs::remove(err);
  return start;
}

std::string GameCopy() {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && name.find(".dat") == std::string::npos &&
        !WrittenByTheGame(name))
      fs::copy_file(entry.path(), fs::path(folder) / name);
  }
  return folder;
}

TEST(QuietStart, AWorkingStartPrintsNothing) {
  const std::string folder = GameCopy();
  const Start start = StartWindow(folder, "SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(start.status, 124);  // still running when stopped
  EXPECT_EQ(start.err, "");
}

// However the device fails (no driver at all, or a device that will not
// open), the window still comes up and stays.
TEST(QuietStart, WithoutASoundDeviceOneLineSaysTheGameRunsSilent) {
  for (const char* env : {"SDL_AUDIODRIVER=none-such",
                          "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/nonexistent/out.raw"}) {
    SCOPED_TRACE(env);
    const std::string folder = GameCopy();
    const Start start = StartWindow(folder, env);
    EXPECT_EQ(start.status, 124);
    EXPECT_EQ(std::count(start.err.begin(), start.err.end(), '\n'), 1) << start.err;
    EXPECT_NE(start.err.find("the game runs silent"), std::string::npos) << start.err;
  }
}

TEST(QuietStart, ASecondCopyOnTheFolderSaysSoAndLeaves) {
  const std::string folder = GameCopy();
  const InstanceLock first(folder);
  ASSERT_EQ(first.state(), InstanceLock::State::Held);
  const auto before = fs::last_write_time(folder + "/" + InstanceLock::kFileName);
  // The offscreen platform has no one to click the message away.
  const Start start = StartWindow(folder, "SDL_AUDIODRIVER=dummy", 2);
  EXPECT_EQ(start.err, std::string("tessara: ") + kAlreadyRunningText + "\n");
  EXPECT_FALSE(fs::exists(folder + "/tivx_sht.dat"));
  EXPECT_FALSE(fs::exists(folder + "/user/tessara/tessara.usr"));
  EXPECT_EQ(fs::last_write_time(folder + "/" + InstanceLock::kFileName), before);
}

}  // namespace
