// `--compare`: two traces replayed frame by frame, through the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_program.h"
#include "support/test_support.h"

namespace {

class TraceCompareTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = FolderWithout("");
    clearing = folder + "/clear.tr";
    const RunResult run =
        RunHeadlessProgram(folder, "--keys " + std::string(TESSARA_SOURCE_DIR) +
                                       "/tests/data/clear_stage.keys --save-trace " + clearing);
    ASSERT_EQ(run.status, 0) << run.output;
    std::ofstream(folder + "/steer.keys") << "0 down up\n0 down space\n";
    const RunResult replay =
        RunHeadlessProgram(folder, "--trace " + clearing + " --state-log " + folder + "/clear.csv");
    ASSERT_EQ(replay.status, 0) << replay.output;
  }

  // The clearing trace, taken over at frame n and flown up with fire held
  // from there; its state log goes beside it.
  static std::string PartingTrace(int n) {
    const std::string name = folder + "/part" + std::to_string(n);
    const RunResult run = RunHeadlessProgram(
        folder, "--trace " + clearing + " --take-over " + std::to_string(n) + " --keys " + folder +
                    "/steer.keys --frames " + std::to_string(n + 150) + " --save-trace " + name +
                    ".tr --state-log " + name + ".csv");
    EXPECT_EQ(run.status, 0) << run.output;
    return name + ".tr";
  }

  // The first line where the state logs of the clearing replay and of the
  // play taken over at n part, counted from 1.
  static size_t PartingLine(int n) {
    std::ifstream a(folder + "/clear.csv"), b(folder + "/part" + std::to_string(n) + ".csv");
    std::string lineA, lineB;
    for (size_t line = 0; std::getline(a, lineA) && std::getline(b, lineB); ++line) {
      if (lineA != lineB) return line;
    }
    return 0;
  }

  static inline std::string folder, clearing;
};

TEST_F(TraceCompareTest, EqualTracesNeverDiffer) {
  const RunResult run = RunHeadlessProgram(folder, "--compare " + clearing + " " + clearing);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "no difference in 3730 frames\n");
}

TEST_F(TraceCompareTest, TracesThatPartAtAKnownFrameAreToldApartThere) {
  for (const int n : {120, 1200, 2500}) {
    const RunResult run =
        RunHeadlessProgram(folder, "--compare " + clearing + " " + PartingTrace(n));
    EXPECT_EQ(run.status, 1) << run.output;
    // The take-over plays the trace's frames exactly, and the held keys tell from the next one on.
    const size_t parting = PartingLine(n);
    ASSERT_GT(parting, static_cast<size_t>(n + 50)) << n;
    ASSERT_LT(parting, static_cast<size_t>(n + 60)) << n;
    const std::string frame = std::to_string(parting - 50);
    const std::string first = "first difference at frame " + frame + " (presented frame " +
                              std::to_string(parting) + ")\nA: " + frame + ",";
    EXPECT_EQ(run.output.rfind(first, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("\nB: " + frame + ","), std::string::npos) << run.output;
  }
}

TEST_F(TraceCompareTest, TheVideoShowsTwoSecondsEachSideOfTheParting) {
  const std::string video = folder + "/side.mkv";
  const RunResult run = RunHeadlessProgram(
      folder, "--compare " + clearing + " " + PartingTrace(1200) + " --video " + video);
  EXPECT_EQ(run.status, 1) << run.output;
  // 44 frames of 45 ms are two seconds each side of the parting frame.
  const size_t parting = PartingLine(1200);
  const std::string span = ": frames " + std::to_string(parting - 44) + " to " +
                           std::to_string(parting + 44) + " side by side\n";
  EXPECT_NE(run.output.find(video + span), std::string::npos) << run.output;
  EXPECT_GT(std::filesystem::file_size(video), 10000u);
}

TEST_F(TraceCompareTest, AMissingTraceIsAClearRefusal) {
  const RunResult run =
      RunHeadlessProgram(folder, "--compare " + clearing + " " + folder + "/no.tr");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("cannot read the trace"), std::string::npos) << run.output;
  const RunResult one = RunHeadlessProgram(folder, "--compare " + clearing);
  EXPECT_EQ(one.status, 2);
  EXPECT_NE(one.output.find("--compare needs two traces"), std::string::npos) << one.output;
}

}  // namespace
