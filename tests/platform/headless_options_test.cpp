/*
 * Checks how ParseHeadlessOptions turns a list of words into option fields, and that a list it
 * refuses gives an empty result with a message in the caller's string.
 */
#include <gtest/gtest.h>

#include "platform/headless_options.h"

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
  // A number must parse to its end: "12x" is refused, not read as 12.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--every", "0"}, {"--bogus"},
      {"--data", ""}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseHeadlessOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}
