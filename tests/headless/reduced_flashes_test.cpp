// Reduced flashes through the real program: the same play, only the pictures
// of its flash frames differ.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/headless_program.h"
#include "support/test_support.h"

namespace {

struct LogLine {
  std::string state;  // every column but the hash
  std::string hash;
  bool dying = false;
};

std::vector<LogLine> ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::vector<LogLine> lines;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const size_t cut = line.rfind(',');
    LogLine entry{line.substr(0, cut), line.substr(cut + 1), false};
    // Dying is the seventh column.
    size_t at = 0;
    for (int column = 0; column < 6; ++column) at = line.find(',', at) + 1;
    entry.dying = line[at] != '0';
    lines.push_back(entry);
  }
  return lines;
}

// The indexes of the frames whose pictures differ; every other column must agree.
std::vector<size_t> DifferingFrames(const std::vector<LogLine>& plain,
                                    const std::vector<LogLine>& reduced) {
  EXPECT_EQ(plain.size(), reduced.size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < plain.size() && i < reduced.size(); ++i) {
    EXPECT_EQ(plain[i].state, reduced[i].state) << "line " << i;
    if (plain[i].hash != reduced[i].hash) differing.push_back(i);
  }
  return differing;
}

class ReducedFlashesTest : public ::testing::Test {
 protected:
  std::string folder = FolderWithout("");
  std::string File(const std::string& name) const { return folder + "/" + name; }
  // Both runs of one play; returns their logs.
  void PlayBoth(const std::string& options, std::vector<LogLine>& plain,
                std::vector<LogLine>& reduced) const {
    const RunResult first = RunHeadlessProgram(folder, options + " --state-log " + File("a.csv"));
    ASSERT_EQ(first.status, 0) << first.output;
    std::ofstream(File("tessara.ini"), std::ios::app) << "ReduceFlashes=on\n";
    const RunResult second = RunHeadlessProgram(folder, options + " --state-log " + File("b.csv"));
    ASSERT_EQ(second.status, 0) << second.output;
    // The summary's score, phase and frames agree; only the last picture's hash may not.
    EXPECT_EQ(first.output.substr(0, first.output.find(" hash=")),
              second.output.substr(0, second.output.find(" hash=")));
    plain = ReadLog(File("a.csv"));
    reduced = ReadLog(File("b.csv"));
  }
};

TEST_F(ReducedFlashesTest, TheCraftsLossFlashesOnceAtAQuarterAndNothingElseChanges) {
  std::ofstream(File("none.keys")) << "";
  std::vector<LogLine> plain, reduced;
  PlayBoth("--keys " + File("none.keys") + " --frames 600", plain, reduced);
  const std::vector<size_t> differing = DifferingFrames(plain, reduced);
  // The ten frames of white and colour 11 after the craft is hit, no others.
  ASSERT_EQ(differing.size(), 10u);
  size_t firstDying = 0;
  while (firstDying < plain.size() && !plain[firstDying].dying) ++firstDying;
  for (size_t k = 0; k < differing.size(); ++k) {
    EXPECT_EQ(differing[k], differing[0] + k);
    EXPECT_TRUE(plain[differing[k]].dying);
  }
  EXPECT_LE(differing[0], firstDying + 2);
}

TEST_F(ReducedFlashesTest, TheBossFinaleIsTheClearingRunsOnlyChangedFrame) {
  std::vector<LogLine> plain, reduced;
  PlayBoth("--keys " + std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys", plain,
           reduced);
  EXPECT_EQ(DifferingFrames(plain, reduced).size(), 1u);
}

}  // namespace
