/*
 * Checks how lists of headless arguments become options or are refused, calling the parser
 * directly without starting the program. ParseHeadlessOptions gives a result that tests false on
 * refusal, so a success is asserted before its fields are read. Named paths stay as typed until
 * ResolveCallerPaths rewrites them in a separate step.
 */
#include "frontend_common/headless_options.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

TEST(HeadlessOptions, ReadsEveryValueOption) {
  std::string error;
  const auto o = ParseHeadlessOptions(
      {"--frames", "120", "--data", "/g", "--state-log", "s.csv", "--png", "out", "--every", "5"},
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->dataDir, "/g");
  EXPECT_EQ(o->stateLog, "s.csv");
  EXPECT_EQ(o->pngDir, "out");
  EXPECT_EQ(o->every, 5);
}

TEST(HeadlessOptions, RefusesBadArgumentsWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {{"--frames"},        {"--frames", "-3"},
                                                     {"--frames", "12x"}, {"--every", "0"},
                                                     {"--bogus"},         {"--data", ""}};
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by an earlier refusal can't satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseHeadlessOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(HeadlessOptions, ReadsThePlayerOptions) {
  std::string error;
  const auto o = ParseHeadlessOptions(
      {"--trace", "a.tr", "--keys", "k.txt", "--practice", "--save-trace", "b.tr"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->traceFile, "a.tr");
  EXPECT_EQ(o->keysFile, "k.txt");
  EXPECT_EQ(o->saveTraceFile, "b.tr");
  EXPECT_TRUE(o->practice);
  EXPECT_FALSE(ParseHeadlessOptions({"--trace"}, error));
}

TEST(HeadlessOptions, NamedPathsBecomeAbsoluteAgainstTheCallersFolder) {
  std::string error;
  auto o = ParseHeadlessOptions({"--state-log", "s.csv", "--png", "frames", "--data", "/g"}, error);
  ASSERT_TRUE(o) << error;
  // Relative names gain the current folder, while "/g" is absolute already and stays. A path that
  // was not given must stay empty and not turn into the folder itself.
  ResolveCallerPaths(*o);
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(o->stateLog, here + "/s.csv");
  EXPECT_EQ(o->pngDir, here + "/frames");
  EXPECT_EQ(o->dataDir, "/g");
  EXPECT_TRUE(o->keysFile.empty());
}

TEST(HeadlessOptions, ReadsTheTrainingOptions) {
  std::string error;
  // "-20" is taken as the value of --take-over despite its leading dash, and --compare takes the
  // two words after it.
  const auto o = ParseHeadlessOptions(
      {"--training", "--take-over", "-20", "--trace", "a.tr", "--compare", "x.tr", "y.tr"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->training);
  EXPECT_EQ(o->takeOver, -20);
  EXPECT_EQ(o->compareFiles, (std::vector<std::string>{"x.tr", "y.tr"}));
  const auto plain = ParseHeadlessOptions({}, error);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->training);
  // LONG_MIN means that no take-over frame was given; zero or -1 couldn't say so, as negative
  // frames are accepted.
  EXPECT_EQ(plain->takeOver, LONG_MIN);
  EXPECT_TRUE(plain->compareFiles.empty());
  // --compare needs exactly two files and may appear once. A take-over frame has a lower limit,
  // which -20 meets and -50 does not, and must be a plain whole number.
  const std::vector<std::vector<std::string>> bad = {
      {"--compare", "x.tr"},
      {"--compare", "x.tr", "--frames", "3"},
      {"--compare", "a", "b", "--compare", "c", "d"},
      {"--take-over"},
      {"--take-over", "-50"},
      {"--take-over", "1e3"},
  };
  for (const auto& args : bad) EXPECT_FALSE(ParseHeadlessOptions(args, error)) << args[0];
}
