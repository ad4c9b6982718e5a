// Replay blocks with a good checksum but contents no recorder writes: key
// presses outside the kept set, modifier sets no key event has, values out of
// range. Such a block is refused as damaged, the trace replays by its inputs,
// and no replay, however crafted, hangs or writes a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ports/virtual_keys.h"
#include "records/replay_block.h"
#include "records/replay_log.h"
#include "support/headless_program.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

using TraceBytes = std::array<uint8_t, kTraceFileBytes>;

constexpr ShiftState kShiftCtrl = kShiftDown | kCtrlDown;

// Every file under the folder with its bytes.
std::map<std::string, std::vector<unsigned char>> Snapshot(const std::string& folder) {
  // Keyed by path in a sorted map, so two snapshots compare equal exactly when the same files hold
  // the same bytes, whatever order the directory is walked in. Folders are skipped, so a new empty
  // one goes unnoticed.
  std::map<std::string, std::vector<unsigned char>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files[entry.path()] = ReadBytes(entry.path());
  }
  return files;
}

// A number of the summary line, -1 when it is not there.
long SummaryField(const std::string& output, const std::string& key) {
  // The key is passed with its equals sign, as in "passes=". The first match counts, and stol
  // stops at the first character after the digits; a key with no number behind it makes stol
  // throw.
  const size_t at = output.find(key);
  return at == std::string::npos ? -1 : std::stol(output.substr(at + key.size()));
}

// One pass is recorded for the whole suite, and each test derives its own trace files from that
// base.tr, which must therefore stay unchanged. Run and Crafted both read folder_, so they work
// only between the suite's set-up and tear-down.
class CraftedBlock : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new std::string(FolderWithout(""));
    std::string keys;
    // Twelve rounds, starting at frames 45, 65 and so on to 265. The first holds up from 45 to 55
    // and z from 47 to 51; the last release falls at 275, inside the 300 recorded frames. Within a
    // round the lines are not in frame order.
    for (int frame = 45; frame < 280; frame += 20) {
      keys += std::to_string(frame) + " down up\n" + std::to_string(frame + 10) + " up up\n";
      keys += std::to_string(frame + 2) + " down z\n" + std::to_string(frame + 6) + " up z\n";
    }
    WriteBytes(*folder_ + "/play.keys", {keys.begin(), keys.end()});
    const RunResult play =
        Run("--frames 300 --keys " + *folder_ + "/play.keys --save-trace " + *folder_ + "/base.tr");
    ASSERT_EQ(play.status, 0) << play.output;
  }
  static void TearDownTestSuite() {
    // The folder goes first, since its path is in the string deleted next.
    fs::remove_all(*folder_);
    delete folder_;
  }

  static RunResult Run(const std::string& options) {
    // The data home is the test folder too, so a file written there shows up in a snapshot. The
    // timeout command ends a run after 60 seconds with status 124, which the tests take as a hang.
    return RunHeadlessProgram(*folder_, options, "XDG_DATA_HOME=" + *folder_ + " timeout 60");
  }

  // The recorded trace, its block's log changed by `change` and sealed again
  // by the game's own writer.
  std::string Crafted(const std::string& name, const std::function<void(PassLog&)>& change) const {
    const std::vector<unsigned char> base = ReadBytes(*folder_ + "/base.tr");
    // The copy has no bound of its own: base.tr must not be longer than kTraceFileBytes. A shorter
    // one would leave zeros at the end.
    TraceBytes file{};
    std::copy(base.begin(), base.end(), file.begin());
    PassLog log;
    // The recording has to read back as valid, or a later refusal could not be put down to the
    // change alone.
    EXPECT_EQ(ReadReplayBlock(file, log), BlockStatus::Valid);
    change(log);
    EXPECT_TRUE(WriteReplayBlock(log, file));
    const std::string path = *folder_ + "/" + name;
    WriteBytes(path, {file.begin(), file.end()});
    return path;
  }

  static std::string* folder_;
};

std::string* CraftedBlock::folder_ = nullptr;

// One key press added to the recorded log at the given frame; refused tells whether the block must
// then be rejected with the key press message.
struct KeyCase {
  const char* what;
  int key;
  ShiftState shift;
  int32_t frame;
  bool refused;
};

TEST_F(CraftedBlock, OnlyTheKeysTheRecorderKeepsAreReplayedAndEveryReplayEnds) {
  const KeyCase cases[] = {
      {"pause", kVkS, kNoShift, 10, true},
      {"code box", kVkS, kShiftCtrl, 10, true},
      {"restart", kVkReturn, kNoShift, 10, true},
      {"trace save", kVkH, kShiftCtrl, 10, true},
      {"emergency exit", kVk1, kShiftDown, 10, true},
      {"joystick", kVkJ, kNoShift, 10, true},
      {"fire", kVkSpace, kNoShift, 10, true},
      {"swatch chord without ctrl", kVkC, kShiftDown, 10, true},
      {"intro skip with alt", kVkP, kShiftCtrl | kAltDown, 10, true},
      {"no key event has this modifier", kVkE, 8, 10, true},
      {"invincible", kVkM, kShiftCtrl, 10, false},
      {"intro skip", kVkP, kShiftCtrl, 10, false},
      {"swatch", kVkC, kShiftCtrl, 10, false},
      {"swatch colour", kVkAdd, kAltDown, 10, false},
      {"boss music", kVkT, kNoShift, 10, false},
      {"abort", kVkEscape, kNoShift, 10, false},
      {"abort by chord", kVkE, kCtrlDown, 200, false},
  };
  const std::string refusal = "key press that no recorder keeps";
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string trace = Crafted("crafted.tr", [&](PassLog& log) {
      // The log stays in frame order after the press is added at its end. The stable sort keeps
      // recorded keys of the same frame ahead of it, and a press at frame 200 moves in among the
      // recorded ones.
      log.keys.push_back({c.frame, static_cast<uint8_t>(c.key), c.shift});
      std::stable_sort(log.keys.begin(), log.keys.end(),
                       [](const ReplayKey& a, const ReplayKey& b) { return a.frame < b.frame; });
    });
    // Taken once the crafted file exists, so the comparison at the end covers both the
    // verification and the plain replay.
    const auto before = Snapshot(*folder_);
    const RunResult verify = Run("--trace " + trace + " --verify");
    ASSERT_TRUE(verify.exited) << verify.output;
    EXPECT_NE(verify.status, 124) << "the verification never ended";
    const bool verified = verify.output.find("verified score=") == 0;
    // An accepted key may still change how the pass ends, so success is not demanded here, only
    // that status 0 and the verified line come together.
    EXPECT_EQ(verify.status == 0, verified) << verify.output;
    EXPECT_EQ(verify.output.find(refusal) != std::string::npos, c.refused) << verify.output;
    const RunResult replay = Run("--trace " + trace);
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(Snapshot(*folder_), before) << "a replay wrote a file";
  }
}

TEST_F(CraftedBlock, ARefusedBlockLeavesTheTraceToItsInputs) {
  const std::string plain = Crafted("plain.tr", [](PassLog&) {});
  {
    std::vector<unsigned char> bytes = ReadBytes(plain);
    // Clearing everything from the block's first byte leaves a trace that has only its inputs to
    // replay by.
    std::fill(bytes.begin() + kBlockFirstByte, bytes.end(), 0);
    WriteBytes(plain, bytes);
  }
  const std::string paused = Crafted("paused.tr", [](PassLog& log) {
    // Frame 10 comes before the first scripted key at 45, so inserting at the front keeps the
    // frame order.
    log.keys.insert(log.keys.begin(), {10, static_cast<uint8_t>(kVkS), kNoShift});
  });
  const RunResult byInputs = Run("--trace " + plain);
  const RunResult refused = Run("--trace " + paused);
  ASSERT_EQ(byInputs.status, 0) << byInputs.output;
  EXPECT_EQ(refused.status, 0) << refused.output;
  // The whole output must match, so the refused block may alter neither the result nor the text of
  // a plain replay.
  EXPECT_EQ(refused.output, byInputs.output);
}

// Enter pressed live again and again restarts the replayed pass each time;
// the replay still ends within its bound.
TEST_F(CraftedBlock, AReplayEndsWithinItsBoundWhateverTheKeysDo) {
  std::string keys;
  // Two hundred presses, one in each frame from 10 to 209, each released in the frame it went
  // down.
  for (int frame = 10; frame < 210; ++frame) {
    keys += std::to_string(frame) + " down enter\n" + std::to_string(frame) + " up enter\n";
  }
  const std::string script = *folder_ + "/restarts.keys";
  WriteBytes(script, {keys.begin(), keys.end()});
  const RunResult run = Run("--trace " + *folder_ + "/base.tr --keys " + script);
  ASSERT_EQ(run.status, 0) << run.output;
  // Without this the bound below would prove little, as keys that restarted nothing would also
  // stay under it.
  EXPECT_GT(SummaryField(run.output, "passes="), 10) << "the keys restart the pass: " << run.output;
  EXPECT_LE(SummaryField(run.output, "frames="), 300 + kReplaySlackFrames) << run.output;
}

TEST_F(CraftedBlock, ValuesOutOfRangeAreRefused) {
  struct ValueCase {
    const char* what;
    std::function<void(PassLog&)> change;
    bool refused;
  };
  // Puts a plus press at frame 10, ahead of the recorded keys, so that the start colour is also
  // acted on during the replay.
  const auto pressPlus = [](PassLog& log) {
    log.keys.insert(log.keys.begin(), {10, static_cast<uint8_t>(kVkAdd), kNoShift});
  };
  const ValueCase cases[] = {
      {"swatch colour at the top",
       [&](PassLog& log) {
         log.start.SwatchColour = INT32_MAX;
         pressPlus(log);
       },
       true},
      {"swatch colour at the bottom", [](PassLog& log) { log.start.SwatchColour = INT32_MIN; },
       true},
      {"spark count far below", [](PassLog& log) { log.start.SparkLife[3] = INT32_MIN; }, true},
      {"swatch colour a player reaches",
       [&](PassLog& log) {
         log.start.SwatchColour = 300;
         pressPlus(log);
       },
       false},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string trace = Crafted("value.tr", c.change);
    const RunResult verify = Run("--trace " + trace + " --verify");
    ASSERT_TRUE(verify.exited) << verify.output;
    EXPECT_NE(verify.status, 124);
    // This text differs from the one for unkept keys, so a block refused for another reason does
    // not satisfy the refused cases.
    EXPECT_EQ(verify.output.find("impossible counts or values") != std::string::npos, c.refused)
        << verify.output;
  }
}

}  // namespace
