/*
 * Checks the file that holds the player's identifier, and the change into the program's folder.
 * LoadUserFile looks below XDG_DATA_HOME, reads the identifier if the file is there, and otherwise
 * makes a new one and stores it. Each test points that variable at its own folder first, so the
 * outcome depends only on what it put there.
 */
#include "records/user_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/records_fixture.h"

namespace {

using UserFile = RecordsTest;

TEST_F(UserFile, MadeOnceInTheDataFolderAndKept) {
  ScopedEnv data("XDG_DATA_HOME", folder_ + "/data");
  LoadUserFile(game->records);
  const std::string path = folder_ + "/data/tessara/tessara.usr";
  EXPECT_EQ(game->records.SystemDir, folder_ + "/data/tessara");
  const auto bytes = ReadBytes(path);
  // The file has a fixed size: 32 hexadecimal digits followed by 224 zero bytes.
  ASSERT_EQ(bytes.size(), 256u);
  const std::string id = game->records.UserId;
  // Random hexadecimal only: no login or machine name travels with it.
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), id);
  EXPECT_TRUE(std::all_of(bytes.begin() + 32, bytes.end(), [](unsigned char b) { return b == 0; }));

  // A new game has no identifier in memory, so an equal one must have been read from the file.
  TestGame second;
  LoadUserFile(second->records);
  EXPECT_EQ(second->records.UserId, id);

  // Without the file the identifier cannot be recovered, so the third game gets a different one.
  std::filesystem::remove(path);
  TestGame third;
  LoadUserFile(third->records);
  EXPECT_NE(third->records.UserId, id);
}

TEST_F(UserFile, TextStopsAtTheFirstZeroAndNeverReadsPastTheFile) {
  ScopedEnv data("XDG_DATA_HOME", folder_);
  std::filesystem::create_directories(folder_ + "/tessara");
  // No zero ends this text, so reading must stop at 256 characters although the file holds 300.
  WriteBytes(folder_ + "/tessara/tessara.usr", std::vector<unsigned char>(300, 'x'));
  LoadUserFile(game->records);
  EXPECT_EQ(game->records.UserId, std::string(256, 'x'));
  WriteBytes(folder_ + "/tessara/tessara.usr", {'a', 'b', 0, 'c'});
  LoadUserFile(game->records);
  EXPECT_EQ(game->records.UserId, "ab");
}

TEST_F(UserFile, UnmakeableFolderStillGivesAnIdentifierForTheRun) {
  // A regular file stands where a folder is needed, so "tessara" cannot be created below it. The
  // identifier then exists only in memory.
  WriteBytes(folder_ + "/blocker", {'x'});
  ScopedEnv data("XDG_DATA_HOME", folder_ + "/blocker");
  LoadUserFile(game->records);
  EXPECT_EQ(game->records.UserId.size(), 32u);
}

TEST_F(UserFile, ProgramDirBecomesTheWorkingFolder) {
  const std::string dir = FindProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::exists(dir + "/tessara_records_tests"));
  ASSERT_TRUE(EnterProgramDir(game->records, dir));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir));
  EXPECT_EQ(game->records.ProgramDir, dir);
  // A folder that does not exist cannot be entered, and the failure is reported by the return
  // value.
  EXPECT_FALSE(EnterProgramDir(game->records, folder_ + "/missing"));
}

}  // namespace
