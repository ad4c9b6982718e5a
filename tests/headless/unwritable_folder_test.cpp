// A game folder that refuses every write: a play still runs, a new record
// stays in the table in memory, nothing claims a success that did not happen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless/headless_runner.h"
#include "launcher/ranking_button.h"
#include "launcher/record_registration.h"
#include "play/driver.h"
#include "ports/page_opener.h"
#include "records/messages.h"
#include "records/record_file.h"
#include "records/user_file.h"
#include "support/frame_limit.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

class CountingOpener : public PageOpener {
 public:
  bool OpenPage(const std::string&) override { return ++opened > 0; }
  int opened = 0;
};

// Ends the child with the number of the first broken expectation.
void Expect(bool holds, int number, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "expectation %d failed: %s\n", number, what);
  std::_Exit(number);
}

// The player's side, run in a child process that cannot write the folder
// (root gives up its rights first: it could write anywhere).
void PlayInReadOnlyFolder(const std::string& folder) {
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(100);
  Expect(chdir(folder.c_str()) == 0, 1, "enter the folder");
  setenv("XDG_DATA_HOME", (folder + "/data_home").c_str(), 1);
  const auto tableBefore = ReadBytes("tivx_sht.dat");

  TestGame game;
  LoadUserFile(game->records);
  Expect(!game->records.UserId.empty(), 2, "an identifier for this run");
  LoadRecords(game->records, game->s.PracticeMode);
  FrameLimit limit(200);
  game->observer = &limit;
  game->s.StartupDone = 1;
  game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  Button4Click(*game);
  Expect(limit.presented == 200, 3, "the play runs");

  game->world.Score = 9000;
  Expect(RegisterRecord(*game, "ふじ") == 1, 4, "the record is entered");
  Expect(game->records.Table.RowScore(1) == 9000, 5, "the new first place is kept in memory");
  Expect(ReadBytes("tivx_sht.dat") == tableBefore, 6, "the file is unchanged");
  Expect(!fs::exists("tr.dat"), 7, "no trace file appears");

  CountingOpener desktop;
  Expect(ExportRanking(*game, desktop) == ExportResult::NotWritten, 8, "the page is not written");
  Expect(desktop.opened == 0, 9, "no page is opened");
  Expect(!game.host.messages.empty() && game.host.messages.back() == messages::kPageNotWritten, 10,
         "the player is told");

  std::string args[] = {"tessara",  "--headless", "--data",       folder,
                        "--frames", "10",         "--save-trace", folder + "/saved.tr"};
  char* argv[8];
  for (int i = 0; i < 8; ++i) argv[i] = args[i].data();
  Expect(RunHeadless(8, argv) == 2, 11, "--save-trace fails with status 2");
  std::_Exit(0);
}

TEST(UnwritableFolder, APlayRunsAndRecordsStayInMemory) {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    if (entry.is_regular_file() && !WrittenByTheGame(entry.path().filename()))
      fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
  }
  {
    // A table with a valid proof code, made while the folder was writable.
    const auto previous = fs::current_path();
    fs::current_path(folder);
    TestGame maker;
    LoadRecords(maker->records, maker->s.PracticeMode);
    fs::current_path(previous);
  }
  ASSERT_TRUE(fs::exists(folder + "/tivx_sht.dat"));
  fs::create_directory(folder + "/data_home");
  for (const auto& entry : fs::directory_iterator(folder)) {
    fs::permissions(entry.path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);

  EXPECT_EXIT(PlayInReadOnlyFolder(folder), ::testing::ExitedWithCode(0), "");

  fs::permissions(folder, fs::perms::owner_all);
  fs::remove_all(folder);
}

}  // namespace
