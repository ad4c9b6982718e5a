// Training plays through the command line: a replay taken over at a frame,
// and rewinds of every depth, checked line for line against straight plays.
#include "play/training.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "headless/key_script.h"
#include "support/headless_program.h"
#include "support/run_headless.h"
#include "support/test_support.h"

namespace {

std::vector<std::string> LogLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The first line where two logs part, or an empty text when they are equal.
std::string FirstDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& expected) {
  const auto [a, b] = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  if (a == got.end() && b == expected.end()) return "";
  return "line " + std::to_string(a - got.begin()) + ": " + (a == got.end() ? "(end)" : *a) +
         " instead of " + (b == expected.end() ? "(end)" : *b);
}

// The keys whose state the play holds from frame to frame.
bool IsHeldKey(int key) {
  return key == kVkSpace || (key >= kVkLeft && key <= kVkDown);
}

int32_t FrameOf(const std::string& line) {
  return std::stoi(line.substr(0, line.find(',')));
}

std::string EventLine(int32_t frame, const ScriptedKey& e) {
  std::string line = std::to_string(frame) + (e.down ? " down " : " up ") + std::to_string(e.key);
  if (e.shift & kShiftDown) line += " shift";
  if (e.shift & kCtrlDown) line += " ctrl";
  if (e.shift & kAltDown) line += " alt";
  return line + "\n";
}

class TrainingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    clearing = *LoadKeyScript(ClearingKeys(), error);
    straightDir = MakeTempDir();
    ASSERT_EQ(RunTessara({"--keys", ClearingKeys(), "--state-log", straightDir + "/live.csv",
                          "--save-trace", straightDir + "/clear.tr"}),
              0);
    ASSERT_EQ(RunTessara({"--trace", straightDir + "/clear.tr", "--state-log",
                          straightDir + "/replay.csv"}),
              0);
    live = LogLines(straightDir + "/live.csv");
    replayed = LogLines(straightDir + "/replay.csv");
    for (const std::string& line : live) liveAt[FrameOf(line)] = line;
  }
  static std::string ClearingKeys() {
    return std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys";
  }
  std::string File(const std::string& name) const { return dir + "/" + name; }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(File(name)) << text;
  }

  // The clearing script, rewound by `depth` frames at frame `at`: the
  // keys held at the frame it lands on are pressed again, and the rest of the
  // script follows as many frames later as the rewind took.
  std::string RewoundScript(int32_t at, int32_t depth, int32_t landsOn) const {
    std::string text;
    std::map<int, bool> held;
    for (const ScriptedKey& e : clearing) {
      if (e.frame <= at) text += EventLine(e.frame, e);
      if (e.frame <= landsOn && IsHeldKey(e.key)) held[e.key] = e.down;
    }
    text += std::to_string(at) + " down backspace\n";
    text += std::to_string(at + depth) + " up backspace\n";
    for (const auto& [key, down] : held) text += EventLine(at + depth, {0, down, key, kNoShift});
    const int32_t shift = (at - landsOn) + depth;
    for (const ScriptedKey& e : clearing) {
      if (e.frame > landsOn) text += EventLine(e.frame + shift, e);
    }
    return text;
  }

  static inline std::vector<ScriptedKey> clearing;
  static inline std::string straightDir;
  static inline std::vector<std::string> live, replayed;
  static inline std::map<int32_t, std::string> liveAt;
  std::string dir = MakeTempDir();
};

TEST_F(TrainingTest, TakeOverFollowsTheTraceUpToItsFrameAndTheKeysAfter) {
  ASSERT_GT(live.size(), 3000u);
  ASSERT_EQ(live.size(), replayed.size());
  ASSERT_NE(live, replayed);  // the replay caption tells them apart
  for (const int32_t n : {-20, 41, 800, 2281, 3600}) {
    ASSERT_EQ(RunTessara({"--trace", straightDir + "/clear.tr", "--take-over", std::to_string(n),
                          "--keys", ClearingKeys(), "--state-log", File("take.csv")}),
              0);
    std::vector<std::string> expected;
    for (const std::string& line : replayed) {
      if (FrameOf(line) <= n) expected.push_back(line);
    }
    for (const std::string& line : live) {
      if (FrameOf(line) > n) expected.push_back(line);
    }
    EXPECT_EQ(FirstDifference(LogLines(File("take.csv")), expected), "") << "taken over at " << n;
  }
}

TEST_F(TrainingTest, ARewindLandsOnTheFramesFirstSeenAndPlaysOnFromThemExactly) {
  const int32_t at = 2000;
  const int32_t edge = at - static_cast<int32_t>(kRewindFrames) + 1;
  for (const int32_t depth : {1, 7, 250, 999, 1400}) {
    const int32_t landsOn = std::max(at - depth, edge);
    WriteText("rewind.keys", RewoundScript(at, depth, landsOn));
    std::vector<std::string> expected(live.begin(), live.begin() + (at + 50));
    for (int32_t k = 1; k <= depth; ++k) expected.push_back(liveAt.at(std::max(at - k, edge)));
    // Far enough on to see the play go on as before, with its hits and fire.
    for (int32_t frame = landsOn + 1; frame <= at + 100; ++frame) {
      expected.push_back(liveAt.at(frame));
    }
    ASSERT_EQ(RunTessara({"--training", "--keys", File("rewind.keys"), "--state-log",
                          File("rewind.csv"), "--frames", std::to_string(expected.size())}),
              0);
    EXPECT_EQ(FirstDifference(LogLines(File("rewind.csv")), expected), "") << "depth " << depth;
  }
}

TEST_F(TrainingTest, SlowMotionAndHitCellsNeverReachThePlay) {
  std::string text;
  for (const ScriptedKey& e : clearing) text += EventLine(e.frame, e);
  text += "3000 down tab\n3000 up tab\n3000 down h\n3001 up h\n";
  WriteText("tools.keys", text);
  ASSERT_EQ(
      RunTessara({"--training", "--keys", File("tools.keys"), "--state-log", File("tools.csv")}),
      0);
  EXPECT_EQ(FirstDifference(LogLines(File("tools.csv")), live), "");
}

TEST_F(TrainingTest, ReplaySeeksLandExactlyOnTheFramesAStraightReplayShows) {
  // Clock, key (right, home, page down, left, page up; speed keys between).
  WriteText("seek.keys",
            "100 down 52\n300 down right\n400 down 36\n420 down 48\n450 down 34\n460 down 34\n"
            "470 down left\n480 down 33\n500 down 49\n900 down right\n");
  ASSERT_EQ(RunTessara({"--training", "--trace", straightDir + "/clear.tr", "--keys",
                        File("seek.keys"), "--state-log", File("seek.csv")}),
            0);
  std::map<int32_t, std::string> replayAt;
  for (const std::string& line : replayed) replayAt[FrameOf(line)] = line;
  const std::vector<std::string> lines = LogLines(File("seek.csv"));
  std::vector<std::pair<int32_t, int32_t>> jumps;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], replayAt[FrameOf(lines[i])]) << "line " << i;
    if (i > 0 && FrameOf(lines[i]) != FrameOf(lines[i - 1]) + 1) {
      jumps.emplace_back(FrameOf(lines[i - 1]), FrameOf(lines[i]));
    }
  }
  // 111 frames are 5 s at 45 ms; sections start at 801, 1201 and 2281; the
  // play runs on to the replay's last frame.
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {300, 411}, {510, -49}, {0, 801}, {810, 1201}, {1210, 1099}, {1108, 801}, {1220, 1331}};
  EXPECT_EQ(jumps, expected);
  EXPECT_EQ(lines.back(), replayed.back());
}

// Every file of a folder with its bytes.
std::map<std::string, std::vector<unsigned char>> FolderBytes(const std::string& folder) {
  std::map<std::string, std::vector<unsigned char>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path().string());
  }
  return files;
}

// The names of the files one folder state has and the other lacks or holds otherwise.
std::string ChangedFiles(const std::map<std::string, std::vector<unsigned char>>& a,
                         const std::map<std::string, std::vector<unsigned char>>& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    if (!b.contains(name) || b.at(name) != bytes) names += name + " ";
  }
  for (const auto& [name, bytes] : b) {
    if (!a.contains(name)) names += name + " ";
  }
  return names;
}

TEST_F(TrainingTest, TrainingPlaysLeaveTheRecordsAloneAndTheirTracesAreRefused) {
  // The clearing keys without invincibility: a play that earns a record.
  std::string plain;
  for (const ScriptedKey& e : clearing) {
    if (e.key != kVkM) plain += EventLine(e.frame, e);
  }
  WriteText("plain.keys", plain);
  const std::string keys = " --keys " + File("plain.keys");
  const std::string elsewhere = FolderWithout("");
  ASSERT_EQ(RunHeadlessProgram(elsewhere, keys + " --save-trace " + File("plain.tr")).status, 0);

  const std::string folder = FolderWithout("");
  // A record table to keep: a short play's entry under another name.
  const RunResult first = RunHeadlessProgram(folder, "--frames 600 --name まえ");
  ASSERT_EQ(first.status, 0) << first.output;
  const auto before = FolderBytes(folder);
  const std::string plays[] = {
      "--training" + keys,
      "--trace " + File("plain.tr") + " --take-over 500" + keys,
  };
  for (const std::string& play : plays) {
    const std::string trace = File("training.tr");
    const RunResult run =
        RunHeadlessProgram(folder, play + " --name れんしゅう --save-trace " + trace);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ChangedFiles(FolderBytes(folder), before), "") << play;
    const RunResult verify = RunHeadlessProgram(folder, "--trace " + trace + " --verify");
    EXPECT_EQ(verify.status, 1) << play;
    EXPECT_NE(verify.output.find("is the trace of a training play"), std::string::npos)
        << verify.output;
  }
  // The same play as a normal one does enter the table.
  ASSERT_EQ(RunHeadlessProgram(folder, "--name れんしゅう" + keys).status, 0);
  EXPECT_NE(ChangedFiles(FolderBytes(folder), before), "");
}

struct BadTraining {
  std::vector<std::string> args;
  int status;
};

TEST_F(TrainingTest, TakeOverWithoutATraceOrTrainingWithVerifyIsRefused) {
  const BadTraining cases[] = {
      {{"--take-over", "100"}, 2},
      {{"--take-over", "x", "--trace", "t.tr"}, 2},
      {{"--take-over", "-50", "--trace", "t.tr"}, 2},
      {{"--training", "--verify", "--trace", straightDir + "/clear.tr"}, 2},
      {{"--take-over", "10", "--verify", "--trace", straightDir + "/clear.tr"}, 2},
  };
  for (const BadTraining& c : cases) {
    EXPECT_EQ(RunTessara(c.args), c.status) << c.args[0] << " " << c.args[1];
  }
}

}  // namespace
