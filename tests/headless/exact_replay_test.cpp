// Exact replays through the real program: passes recorded after other plays,
// replayed and verified in fresh processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/crc32.h"
#include "records/replay_block.h"
#include "support/test_support.h"

extern char** environ;

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

class ExactReplayTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir();
  std::string File(const std::string& name) const { return dir + "/" + name; }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(File(name)) << text;
  }

  // The built program in a process of its own, standard output and error kept.
  Outcome Tessara(std::vector<std::string> args) const {
    args.insert(args.begin(), {GameFile("tessara"), "--headless"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, File("out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, File("err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Outcome run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = ReadText(File("out.txt"));
    run.err = ReadText(File("err.txt"));
    return run;
  }

  // A trace's bytes changed and sealed again with a good checksum.
  void Reseal(std::vector<unsigned char>& bytes) const {
    const uint32_t crc = Crc32(bytes.data(), kBlockChecksumByte);
    for (int i = 0; i < 4; ++i)
      bytes[kBlockChecksumByte + i] = static_cast<uint8_t>(crc >> (8 * i));
  }
};

// The state log's lines without the picture hash, which the replay caption changes.
std::vector<std::string> StateLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.rfind(',')));
  return lines;
}

// Steers over the field from frame `from` to `to`, tapping and holding fire.
std::string Weave(int from, int to) {
  const char* const directions[] = {"right", "up", "left", "down", "up", "right"};
  std::string keys;
  for (int i = 0, frame = from; frame + 30 < to; ++i, frame += 30) {
    const std::string key = directions[i % 6];
    keys += std::to_string(frame) + " down " + key + "\n";
    keys += std::to_string(frame + 2) + " down z\n";
    keys += std::to_string(frame + 4 + (i % 3) * 11) + " up z\n";
    keys += std::to_string(frame + 25) + " up " + key + "\n";
  }
  return keys;
}

std::string ClearStageKeys() {
  return std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys";
}

TEST_F(ExactReplayTest, LaterPassAfterOtherPlaysReplaysLineForLineInAFreshProcess) {
  // Play 1 clears the stage (the boss's motes, many bursts); play 2 is cut off by Escape.
  WriteText("two.keys", Weave(45, 380) + "400 down escape\n");
  // Play 3: invincibility, swatch and intro skip in the opening of its first
  // pass, Enter; the recorded second pass starts at frame 41 and has
  // invincibility, music and Escape.
  WriteText("three.keys",
            "-45 down m shift ctrl\n-44 down c shift ctrl\n-43 down q\n"
            "-20 down p shift ctrl\n50 down enter\n61 down m shift ctrl\n" +
                Weave(70, 1300) + "900 down t\n1310 down escape\n");
  const Outcome play =
      Tessara({"--keys", ClearStageKeys(), "--next-keys", File("two.keys"), "--next-keys",
               File("three.keys"), "--state-log", File("rec.csv"), "--save-trace", File("rec.tr")});
  ASSERT_EQ(play.status, 0) << play.err;
  ASSERT_EQ(play.out.rfind("passes=4 ", 0), 0u) << play.out;

  const Outcome replay = Tessara({"--trace", File("rec.tr"), "--state-log", File("rep.csv")});
  ASSERT_EQ(replay.status, 0) << replay.err;
  const std::vector<std::string> recorded = StateLines(File("rec.csv"));
  const std::vector<std::string> replayed = StateLines(File("rep.csv"));
  ASSERT_GT(replayed.size(), 1200u);
  ASSERT_LT(replayed.size(), recorded.size());
  EXPECT_EQ(replayed[1].rfind("41,", 0), 0u) << replayed[1];
  // The last pass of the recording, line for line.
  const std::vector<std::string> lastPass(recorded.end() - (replayed.size() - 1), recorded.end());
  EXPECT_EQ(std::vector<std::string>(replayed.begin() + 1, replayed.end()), lastPass);

  const Outcome verify = Tessara({"--trace", File("rec.tr"), "--verify"});
  EXPECT_EQ(verify.status, 0) << verify.err;
  EXPECT_EQ(verify.out, "verified score=0 frames=" + std::to_string(replayed.size() - 1) + "\n");

  // Without its block the same trace replays by its inputs alone and drifts.
  std::vector<unsigned char> plain = ReadBytes(File("rec.tr"));
  std::fill(plain.begin() + kBlockFirstByte, plain.end(), 0);
  WriteBytes(File("plain.tr"), plain);
  ASSERT_EQ(Tessara({"--trace", File("plain.tr"), "--state-log", File("plain.csv")}).status, 0);
  EXPECT_NE(StateLines(File("plain.csv")), replayed);
}

TEST_F(ExactReplayTest, ClearingRunSavedAsATraceReplaysToItsScore) {
  const Outcome play = Tessara({"--keys", ClearStageKeys(), "--save-trace", File("clear.tr")});
  ASSERT_EQ(play.status, 0) << play.err;
  const Outcome replay = Tessara({"--trace", File("clear.tr")});
  EXPECT_EQ(replay.out, play.out);
  EXPECT_NE(play.out.find(" frames=3730 score=257 "), std::string::npos) << play.out;
  const Outcome verify = Tessara({"--trace", File("clear.tr"), "--verify"});
  EXPECT_EQ(verify.out, "verified score=257 frames=3730\n");
}

TEST_F(ExactReplayTest, VerifyNamesWhatIsWrongWithABadTrace) {
  WriteText("play.keys", "-45 down m shift ctrl\n" + Weave(45, 1100));
  ASSERT_EQ(
      Tessara({"--frames", "1150", "--keys", File("play.keys"), "--save-trace", File("good.tr")})
          .status,
      0);
  const std::vector<unsigned char> good = ReadBytes(File("good.tr"));
  ASSERT_EQ(good.size(), 10000u);
  const Outcome ok = Tessara({"--trace", File("good.tr"), "--verify"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out,
            "verified score=" + ok.out.substr(15, ok.out.find(' ', 15) - 15) + " frames=1150\n");

  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* message;
  };
  std::vector<Case> cases;
  cases.push_back({"short", {good.begin(), good.end() - 1}, "shorter than the 10000 bytes"});
  std::vector<unsigned char> bytes = good;
  bytes.push_back(0);
  cases.push_back({"long", bytes, "longer than the 10000 bytes"});
  bytes = good;
  bytes[100] ^= 0x40;
  cases.push_back({"damaged", bytes, "checksum does not match"});
  bytes = good;
  bytes[9005] = 9;
  Reseal(bytes);
  cases.push_back({"version", bytes, "version this game cannot read"});
  bytes = good;
  bytes[9014] = 0x40;  // a frame count of a billion
  Reseal(bytes);
  cases.push_back({"counts", bytes, "impossible counts"});
  bytes = good;
  std::fill(bytes.begin() + kBlockFirstByte, bytes.end(), 0);
  cases.push_back({"plain", bytes, "has no replay block"});
  bytes = good;
  for (int frame = 300; frame < 340; ++frame) bytes[(frame + 1) / 2] = 0x66;  // steer right instead
  Reseal(bytes);
  cases.push_back({"altered", bytes, "checkpoint at frame 500 differs"});
  for (const Case& c : cases) {
    WriteBytes(File(c.name), c.bytes);
    const Outcome run = Tessara({"--trace", File(c.name), "--verify"});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
  EXPECT_EQ(Tessara({"--verify"}).status, 2);
}

}  // namespace
