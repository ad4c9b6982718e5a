// `tessara --headless` in a game folder that lacks one of its files: the
// pictures, the palette and the stage script end the game with their message
// and status 1; without any other file a play runs to its end with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "support/test_support.h"
#include "world/stage_script.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
  bool exited = false;  // false: killed by a signal
  int status = -1;
  std::string output;  // standard output and error together
};

RunResult RunHeadlessProgram(const std::string& folder, const std::string& options) {
  const std::string command =
      GameFile("tessara") + " --headless --data " + folder + " " + options + " 2>&1";
  RunResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int wait = pclose(pipe);
  result.exited = WIFEXITED(wait);
  result.status = result.exited ? WEXITSTATUS(wait) : -1;
  return result;
}

// A copy of the built game folder without the program and without one file.
std::string FolderWithout(const std::string& missing) {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    if (name == missing || name == "tessara" || !entry.is_regular_file()) continue;
    fs::copy_file(entry.path(), fs::path(folder) / name);
  }
  return folder;
}

// The files a play cannot go on without, and what their absence shows: the
// palette and the sheet pictures their name, the stage script its failed check.
std::map<std::string, std::string> FatalWhenMissing() {
  std::map<std::string, std::string> fatal;
  for (const char* name : {"pal256.pal", "image1.bmp", "image2.bmp", "kesiki.bmp", "font.bmp",
                           "char1.bmp", "char2.bmp"}) {
    fatal[name] = std::string("FILE NOT FOUND ") + name;
  }
  fatal[kStageScriptFile] = kStageScriptBadText;
  return fatal;
}

TEST(MissingFiles, EachDataFileMissingInTurnEndsCleanly) {
  const auto fatal = FatalWhenMissing();
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    if (name == "tessara" || !entry.is_regular_file()) continue;
    SCOPED_TRACE(name);
    const std::string folder = FolderWithout(name);
    const RunResult run = RunHeadlessProgram(folder, "--frames 120");
    ASSERT_TRUE(run.exited) << run.output;
    if (const auto expected = fatal.find(name); expected != fatal.end()) {
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find(expected->second), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("passes="), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_NE(run.output.find("passes=1 frames=120"), std::string::npos) << run.output;
    }
    fs::remove_all(folder);
    ++checked;
  }
  EXPECT_GT(checked, static_cast<int>(fatal.size()));
}

}  // namespace
