// The program's command line as a user meets it: help, version, errors with
// the usage line and status 2 in both modes, and no display, all without one.
#include "frontend_common/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend_common/headless_options.h"
#include "ports/file_io.h"
#include "records/cp932.h"
#include "support/test_support.h"

namespace {

// What one run of the program left behind: its exit status and its two output streams, kept apart.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// The built program with `args`, with no display in sight unless `env` names one.
Outcome RunProgram(const std::string& args, const std::string& env = "") {
  // A fresh folder for each run, so one run never reads another's error text.
  const std::string errFile = MakeTempDir() + "/err";
  // `env` comes after the removals, so a DISPLAY given there is set again for the program. The
  // shell splits `args` at spaces, which lets one string carry several arguments.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= " + env + " " +
                              GameFile("tessara") + " " + args + " 2>" + errFile;
  Outcome outcome;
  const CommandResult ran = RunCommand(command);
  outcome.out = ran.out;
  outcome.status = ran.status;
  const auto bytes = ReadBytes(errFile);
  outcome.err.assign(bytes.begin(), bytes.end());
  return outcome;
}

TEST(CommandLine, HelpListsEveryOptionOfBothModes) {
  const Outcome help = RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const auto& spec : WindowOptionTable())
    EXPECT_NE(help.out.find(spec.name), std::string::npos);
  for (const auto& spec : HeadlessOptionTable()) {
    // The spaces around the name keep a longer option from standing in for a shorter one:
    // "--video-scale" alone would not satisfy the search for "--video".
    EXPECT_NE(help.out.find(std::string("  ") + spec.name + " "), std::string::npos) << spec.name;
    EXPECT_NE(help.out.find(spec.help), std::string::npos) << spec.name;
  }
  // Asking for help wins over --headless, and both ways must print the same text.
  EXPECT_EQ(RunProgram("--headless --help").out, help.out);
}

// F11, Alt+Enter and F12 are told of wherever a player looks for keys.
TEST(CommandLine, HelpTheManualPageAndBothControlsTextsNameTheWindowKeys) {
  // The manual page is read from its packed form in the build tree, so packaging must have been
  // built before this test runs.
  const CommandResult unpacked =
      RunCommand("zcat " + std::string(TESSARA_GAME_DIR) + "/../packaging/tessara.6.gz");
  ASSERT_EQ(unpacked.status, 0);
  std::string japanese;
  ASSERT_EQ(ReadWholeFile(GameFile("sousa.txt"), 1 << 20, japanese), ReadStatus::Ok);
  std::string english;
  ASSERT_EQ(ReadWholeFile(GameFile("sousa_en.txt"), 1 << 20, english), ReadStatus::Ok);
  // The Japanese text is stored as CP932 and has to become UTF-8 before the search strings, which
  // are UTF-8, can match.
  const std::pair<const char*, std::string> places[] = {
      {"--help", RunProgram("--help").out},
      {"manual", unpacked.out},
      {"sousa.txt", Utf8FromCp932(japanese)},
      {"sousa_en.txt", english},
  };
  for (const auto& [place, text] : places) {
    for (const char* key : {"F11", "Alt+Enter", "F12"}) {
      // The Japanese text writes this one key with a full-width plus. The std::string wrappers
      // make these comparisons of text; two char pointers would compare addresses.
      const std::string shown =
          place == std::string("sousa.txt") && key == std::string("Alt+Enter") ? "Alt＋Enter" : key;
      EXPECT_NE(text.find(shown), std::string::npos) << place << ": " << key;
    }
  }
  EXPECT_NE(Utf8FromCp932(japanese).find("画面を保存しました"), std::string::npos);
  EXPECT_NE(english.find("Screenshot saved"), std::string::npos);
}

TEST(CommandLine, VersionComesFromTheBuild) {
  const Outcome version = RunProgram("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, VersionText());
  // rfind with position 0 can match only at the very start, so this tests the prefix.
  EXPECT_EQ(version.out.rfind("tessara ", 0), 0u);
}

TEST(CommandLine, ABadCommandLineIsStatusTwoWithTheUsageInBothModes) {
  // The same word can fail for different reasons: --frames is unknown in window mode, but with
  // --headless it is known and lacks its value.
  const struct {
    const char* args;
    const char* error;
  } cases[] = {
      {"--bogus", "tessara: unknown option --bogus\n"},
      {"--verbose --frames 5", "tessara: unknown option --frames\n"},
      {"--trace", "tessara: --trace needs a value\n"},
      {"--headless --bogus", "tessara: unknown option --bogus\n"},
      {"--headless --frames", "tessara: --frames needs a value\n"},
      {"--headless --every 0", "tessara: bad value for --every: 0\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunProgram(c.args);
    EXPECT_EQ(outcome.status, 2) << c.args;
    // Compared whole, so the error line must come first, the usage must follow directly, and
    // nothing else may be printed to stderr.
    EXPECT_EQ(outcome.err, c.error + UsageText()) << c.args;
    EXPECT_EQ(outcome.out, "") << c.args;
  }
}

TEST(CommandLine, TheWindowWithoutADisplayIsOneLineAndStatusOne) {
  // A display that is named but cannot be reached ends the same way, never with an abort.
  for (const char* env : {"", "DISPLAY=:4177"}) {
    const Outcome outcome = RunProgram("", env);
    EXPECT_EQ(outcome.status, 1) << env;
    // Exactly one newline, so extra lines from a library would fail the test too. The line must
    // also point to --headless as the way to run without a display.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("--headless"), std::string::npos) << outcome.err;
  }
}

TEST(CommandLine, WindowOptionsParse) {
  std::string error;
  EXPECT_TRUE(ParseWindowOptions({}, error)->verbose == false);
  EXPECT_TRUE(ParseWindowOptions({"--verbose"}, error)->verbose);
  EXPECT_FALSE(ParseWindowOptions({"--verbose", "x"}, error));
  EXPECT_EQ(error, "unknown option x");
  EXPECT_EQ(ParseWindowOptions({"--trace", "tr.dat"}, error)->traceFile, "tr.dat");
  EXPECT_TRUE(ParseWindowOptions({"--verbose"}, error)->traceFile.empty());
  // The mode doesn't depend on where --headless stands: here it comes after another option and its
  // value. In the next line --version wins over it.
  EXPECT_EQ(KindOfCommand({"--frames", "3", "--headless"}), CommandKind::Headless);
  EXPECT_EQ(KindOfCommand({"--headless", "--version"}), CommandKind::Version);
  EXPECT_EQ(KindOfCommand({}), CommandKind::Window);
}

}  // namespace
