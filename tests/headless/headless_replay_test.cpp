#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_headless.h"
#include "support/test_support.h"

namespace {

// The state log without its last column, the picture's hash: a replay's
// pictures carry the blinking replay caption.
std::string ReadStates(const std::string& path) {
  std::ifstream in(path);
  std::string states;
  for (std::string line; std::getline(in, line);) states += line.substr(0, line.rfind(',')) + '\n';
  return states;
}

class HeadlessReplayTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir();
  std::string File(const char* name) const { return dir + "/" + name; }
  void WriteText(const char* name, const std::string& text) const {
    std::ofstream(File(name)) << text;
  }
};

// Weaves over the playfield, tapping and holding fire: short taps, second
// shots and charged shots, while the stage script sends its enemies.
std::string WeavingPlay() {
  const char* const directions[] = {"right", "up", "left", "down", "kp6", "kp8"};
  const int fireHolds[] = {1, 12, 25, 4};
  std::string keys;
  int frame = 45;
  for (int i = 0; frame < 400; ++i) {
    const std::string key = directions[i % 6];
    const int hold = fireHolds[i % 4];
    const int length = std::max(6 + (i * 7) % 19, hold + 3);  // fire lets go first
    keys += std::to_string(frame) + " down " + key + "\n";
    keys += std::to_string(frame + 2) + " down z\n";
    keys += std::to_string(frame + 2 + hold) + " up z\n";
    keys += std::to_string(frame + length) + " up " + key + "\n";
    frame += length + 3;
  }
  return keys;
}

TEST_F(HeadlessReplayTest, ReplayOfASavedTraceReproducesThePlayFrameByFrame) {
  WriteText("keys.txt", WeavingPlay());
  ASSERT_EQ(RunTessara({"--frames", "450", "--keys", File("keys.txt"), "--state-log",
                        File("play.csv"), "--save-trace", File("play.tr")}),
            0);
  ASSERT_EQ(ReadBytes(File("play.tr")).size(), 10000u);
  ASSERT_EQ(RunTessara(
                {"--frames", "450", "--trace", File("play.tr"), "--state-log", File("replay.csv")}),
            0);
  ASSERT_EQ(RunTessara({"--frames", "450", "--state-log", File("idle.csv")}), 0);

  const std::string play = ReadStates(File("play.csv"));
  ASSERT_NE(play.find("\n400,"), std::string::npos);
  EXPECT_EQ(ReadStates(File("replay.csv")), play);
  EXPECT_NE(ReadStates(File("idle.csv")), play);  // the keys did change the play
}

TEST_F(HeadlessReplayTest, BadKeyScriptOrTraceStopsBeforeThePlay) {
  WriteText("bad.txt", "10 down left\n11 sideways left\n");
  EXPECT_EQ(RunTessara({"--keys", File("bad.txt")}), 2);
  EXPECT_EQ(RunTessara({"--trace", File("absent.tr")}), 2);
  EXPECT_EQ(RunTessara({"--frames", "5", "--save-trace", dir + "/no/such/dir/t.tr"}), 2);
}

TEST_F(HeadlessReplayTest, EmergencyExitChordEndsTheRun) {
  WriteText("exit.txt", "-45 down 1 shift\n");
  EXPECT_EQ(
      RunTessara({"--frames", "50", "--keys", File("exit.txt"), "--state-log", File("s.csv")}), 0);
  // Ended at the pump of frame -45: the frames after it never ran.
  const std::string log = ReadText(File("s.csv"));
  EXPECT_NE(log.find("\n-45,"), std::string::npos);
  EXPECT_EQ(log.find("\n-44,"), std::string::npos);
}

}  // namespace
