// Mapped keys, autofire and refused mappings through the real program.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/headless_program.h"
#include "support/test_support.h"

namespace {

std::string ClearStageScript() {
  return ReadText(std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys");
}

// The script with each default key's name replaced by the player's key.
std::string Remapped(std::string script) {
  const std::pair<const char*, const char*> names[] = {
      {" up", " i"}, {" down", " k"}, {" left", " a"}, {" right", " d"}, {" space", " f"}};
  for (const auto& [from, to] : names) {
    // " up" also starts " up right": only whole words at the line's end change.
    script = std::regex_replace(script, std::regex(std::string(from) + "$"), to,
                                std::regex_constants::format_default);
    script =
        std::regex_replace(script, std::regex(std::string(from) + "(\n)"), std::string(to) + "$1");
  }
  return script;
}

class MappedKeysTest : public ::testing::Test {
 protected:
  std::string folder = FolderWithout("");
  std::string File(const std::string& name) const { return folder + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  void AddSettings(const std::string& lines) const {
    std::ofstream(File("tessara.ini"), std::ios::app) << lines;
  }
  RunResult Play(const std::string& keys, const std::string& more = "") const {
    return RunHeadlessProgram(folder, "--keys " + File(keys) + " " + more);
  }
};

TEST_F(MappedKeysTest, AMappedScriptGivesTheSameStateLogAsTheDefaultKeys) {
  Write("default.keys", ClearStageScript());
  const std::string mapped = Remapped(ClearStageScript());
  ASSERT_EQ(mapped.find(" space\n"), std::string::npos);
  ASSERT_NE(mapped.find(" down f\n"), std::string::npos);
  Write("mapped.keys", mapped);
  const RunResult plain = Play("default.keys", "--state-log " + File("default.csv"));
  ASSERT_EQ(plain.status, 0) << plain.output;

  AddSettings("KeyUp=i\nKeyDown=k\nKeyLeft=a\nKeyRight=d\nKeyFire=f\n");
  const RunResult remapped = Play("mapped.keys", "--state-log " + File("mapped.csv"));
  ASSERT_EQ(remapped.status, 0) << remapped.output;
  EXPECT_EQ(remapped.output, plain.output);
  EXPECT_EQ(ReadText(File("mapped.csv")), ReadText(File("default.csv")));
  // The old keys no longer steer or fire (nor leave the result screen, so the
  // run is cut short).
  const RunResult old = Play("default.keys", "--frames 3000");
  EXPECT_NE(old.output.find("score=0 "), std::string::npos) << old.output;
}

TEST_F(MappedKeysTest, AConflictingMappingIsRefusedAndTheDefaultKeysPlay) {
  Write("default.keys", ClearStageScript());
  const RunResult plain = Play("default.keys");
  AddSettings("KeyFire=s\nKeyUp=i\n");
  const RunResult refused = Play("default.keys");
  EXPECT_EQ(refused.output,
            "tessara: tessara.ini: KeyFire and KeyPause both use s; the default keys and "
            "buttons are kept\n" +
                plain.output);
}

TEST_F(MappedKeysTest, AnAutofirePlayRecordsWhatTheCraftDidAndItsTraceReplaysExactly) {
  // Fire held from the start of the control for 300 frames, steering up and down.
  Write("hold.keys",
        "43 down space\n60 down up\n100 up up\n120 down down\n200 up down\n"
        "343 up space\n");
  const RunResult charged = Play("hold.keys", "--frames 420");
  AddSettings("Autofire=2\n");
  const RunResult autofire = Play("hold.keys", "--frames 420 --save-trace " + File("auto.tr"));
  ASSERT_EQ(autofire.status, 0) << autofire.output;
  EXPECT_NE(autofire.output, charged.output);
  const std::smatch score = [&] {
    std::smatch m;
    std::regex_search(autofire.output, m, std::regex("score=(\\d+)"));
    return m;
  }();
  ASSERT_FALSE(score.empty()) << autofire.output;
  // Autofire is not needed to replay it: the trace holds every shot.
  std::ofstream(File("tessara.ini"), std::ios::trunc) << "";
  const RunResult verified = RunHeadlessProgram(folder, "--trace " + File("auto.tr") + " --verify");
  EXPECT_EQ(verified.status, 0) << verified.output;
  EXPECT_NE(verified.output.find("verified score=" + score[1].str()), std::string::npos)
      << verified.output;
}

}  // namespace
