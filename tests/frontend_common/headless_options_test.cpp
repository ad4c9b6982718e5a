#include "frontend_common/headless_options.h"

#include <gtest/gtest.h>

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
  ResolveCallerPaths(*o);
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(o->stateLog, here + "/s.csv");
  EXPECT_EQ(o->pngDir, here + "/frames");
  EXPECT_EQ(o->dataDir, "/g");
  EXPECT_TRUE(o->keysFile.empty());
}
