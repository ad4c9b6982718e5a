// The window and the headless program share one start-up and shutdown: on a
// fresh game folder both leave the same files with the same bytes, and a
// later headless run reads what an earlier one wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "frontend/frontend_fixture.h"
#include "platform/instance_lock.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// A fresh game folder of links to the built game files.
std::string FreshFolder() {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    if (WrittenByTheGame(entry.path().filename())) continue;
    fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
  }
  return folder;
}

// Every file in `folder` that is not one of the links, with its bytes.
std::map<std::string, std::vector<unsigned char>> FilesMadeIn(const std::string& folder) {
  std::map<std::string, std::vector<unsigned char>> made;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    made[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path().string());
  }
  return made;
}

std::string RunHeadlessIn(const std::string& folder, const std::string& options = "") {
  const CommandResult ran =
      RunCommand("XDG_DATA_HOME=" + folder + "/user " + GameFile("tessara") +
                 " --headless --data " + folder + " --frames 40 " + options + " 2>&1");
  EXPECT_TRUE(ran.exited && ran.status == 0) << ran.out;
  return ran.out;
}

// The user file holds a fresh random identifier: 32 hexadecimal digits, then zeros.
void ExpectUserFile(const std::vector<unsigned char>& bytes) {
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 32, [](unsigned char c) {
    return std::isxdigit(c) != 0 && !std::isupper(c);
  }));
  EXPECT_TRUE(std::all_of(bytes.begin() + 32, bytes.end(), [](unsigned char c) { return c == 0; }));
}

// In a per-user folder of the game folder's own, beside the link to the program.
const char* const kUserFile = "user/tessara/tessara.usr";

TEST(FirstStartFiles, AHeadlessRunLeavesWhatAFirstStartOfTheWindowLeaves) {
  LauncherFixture window;
  window.launcher->StartUp(window.folder);
  window.launcher->ShutDown();
  auto byWindow = FilesMadeIn(window.folder);

  const std::string folder = FreshFolder();
  RunHeadlessIn(folder);
  auto byHeadless = FilesMadeIn(folder);
  // The window under test has no instance lock; the program holds one, empty.
  ASSERT_EQ(byHeadless.count(InstanceLock::kFileName), 1u);
  EXPECT_TRUE(byHeadless[InstanceLock::kFileName].empty());
  byHeadless.erase(InstanceLock::kFileName);

  ASSERT_EQ(byWindow.count(kUserFile), 1u);
  ASSERT_EQ(byHeadless.count(kUserFile), 1u);
  ExpectUserFile(byWindow[kUserFile]);
  ExpectUserFile(byHeadless[kUserFile]);
  byWindow.erase(kUserFile);
  byHeadless.erase(kUserFile);
  std::set<std::string> names;
  for (const auto& [name, bytes] : byWindow) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"settei.dat", "tivx_sht.dat", "tivx_sht.dat.lock"}));
  EXPECT_EQ(byHeadless, byWindow);
}

TEST(FirstStartFiles, ALaterHeadlessRunReadsWhatTheFirstWroteAndPlaysAsTold) {
  const std::string folder = FreshFolder();
  const std::string first = RunHeadlessIn(folder);
  const auto user = ReadBytes(folder + "/" + kUserFile);
  // As the window would have stored them: joystick, the easy setting, the fastest speed.
  std::vector<unsigned char> settings(10, 0);
  for (int on : {0, 2, 3, 8}) settings[on] = 1;
  WriteBytes(folder + "/settei.dat", settings);
  const auto table = ReadBytes(folder + "/tivx_sht.dat");

  const std::string second = RunHeadlessIn(folder);
  EXPECT_EQ(second, first);
  EXPECT_EQ(ReadBytes(folder + "/" + kUserFile), user);
  EXPECT_EQ(ReadBytes(folder + "/settei.dat"), settings);
  EXPECT_EQ(ReadBytes(folder + "/tivx_sht.dat"), table);
  // The stored easy setting loaded its own table, made on first use.
  EXPECT_EQ(ReadBytes(folder + "/rensyu.dat").size(), 180u);
}

// The emergency exit ends the game at once, in the window without its shutdown.
TEST(FirstStartFiles, AnEmergencyExitLeavesTheSettingsUnwritten) {
  const std::string folder = FreshFolder();
  std::ofstream(folder + "/exit.keys") << "-45 down 1 shift\n";
  RunHeadlessIn(folder, "--keys " + folder + "/exit.keys");
  EXPECT_TRUE(fs::exists(folder + "/tivx_sht.dat"));
  EXPECT_FALSE(fs::exists(folder + "/settei.dat"));
}

}  // namespace
