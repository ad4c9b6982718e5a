// `tessara --headless` in a game folder that lacks one of its files: the
// pictures, the palette and the stage script end the game with their message
// and status 1; without any other file a play runs to its end with status 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/headless_program.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace fs = std::filesystem;

namespace {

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

// What may take a data file's place; each counts as the file missing, and
// none of them may block the game.
enum class InPlace { Nothing, Folder, Fifo };

void PutInPlace(InPlace kind, const std::string& path) {
  if (kind == InPlace::Folder) fs::create_directory(path);
  if (kind == InPlace::Fifo) mkfifo(path.c_str(), 0644);
}

class MissingFiles : public ::testing::TestWithParam<InPlace> {};

TEST_P(MissingFiles, EachDataFileMissingInTurnEndsCleanly) {
  const InPlace kind = GetParam();
  const auto fatal = FatalWhenMissing();
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    if (name == "tessara" || !entry.is_regular_file() || WrittenByTheGame(name)) continue;
    SCOPED_TRACE(name);
    const std::string folder = FolderWithout(name);
    PutInPlace(kind, folder + "/" + name);
    const RunResult run = RunHeadlessProgram(folder, "--frames 120", "timeout 30");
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

INSTANTIATE_TEST_SUITE_P(InPlaceOfAFile, MissingFiles,
                         ::testing::Values(InPlace::Nothing, InPlace::Folder, InPlace::Fifo));

}  // namespace
