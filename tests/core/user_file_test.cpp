/*
 * Checks where the user file is kept, how its identifier is made and read back, and how the
 * program folder is entered. Tests that load the file first point XDG_DATA_HOME into their own
 * folder with ScopedEnv, because the path is worked out from the environment.
 */
#include "records/user_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "records_fixture.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, since that call may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  // Stays empty when the variable was unset, so the destructor removes it again instead of leaving
  // an empty value.
  std::optional<std::string> old_;
};

using UserFile = RecordsTest;

TEST_F(UserFile, MadeOnceInTheDataFolderAndKept) {
  ScopedEnv data("XDG_DATA_HOME", folder_ + "/data");
  LoadUserFile(*game);
  const std::string path = folder_ + "/data/tessara/tessara.usr";
  EXPECT_EQ(game->records.SystemDir, folder_ + "/data/tessara");
  const auto bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), 256u);
  const std::string id = game->records.UserId;
  // Random hexadecimal only: no login or machine name travels with it.
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), id);
  // The 32 characters are followed by 224 zero bytes, which makes the 256.
  EXPECT_TRUE(std::all_of(bytes.begin() + 32, bytes.end(), [](unsigned char b) { return b == 0; }));

  TestGame second;
  LoadUserFile(*second);
  EXPECT_EQ(second->records.UserId, id);

  // With the file gone there is nothing to read back, so the third game gets a new random
  // identifier.
  std::filesystem::remove(path);
  TestGame third;
  LoadUserFile(*third);
  EXPECT_NE(third->records.UserId, id);
}

TEST_F(UserFile, TextStopsAtTheFirstZeroAndNeverReadsPastTheFile) {
  ScopedEnv data("XDG_DATA_HOME", folder_);
  std::filesystem::create_directories(folder_ + "/tessara");
  // 300 bytes without a zero give an identifier of 256; the four-byte file below stops at its
  // zero.
  WriteBytes(folder_ + "/tessara/tessara.usr", std::vector<unsigned char>(300, 'x'));
  LoadUserFile(*game);
  EXPECT_EQ(game->records.UserId, std::string(256, 'x'));
  WriteBytes(folder_ + "/tessara/tessara.usr", {'a', 'b', 0, 'c'});
  LoadUserFile(*game);
  EXPECT_EQ(game->records.UserId, "ab");
}

TEST_F(UserFile, FolderComesFromXdgElseHome) {
  {
    // A relative XDG_DATA_HOME is passed over and the folder is built from HOME instead.
    ScopedEnv data("XDG_DATA_HOME", "relative/path");
    ScopedEnv home("HOME", folder_);
    EXPECT_EQ(UserDataDir(), folder_ + "/.local/share/tessara");
  }
  ScopedEnv data("XDG_DATA_HOME", "/somewhere");
  EXPECT_EQ(UserDataDir(), "/somewhere/tessara");
}

TEST_F(UserFile, UnmakeableFolderStillGivesAnIdentifierForTheRun) {
  // A plain file stands where a folder is needed, so tessara cannot be created below it.
  WriteBytes(folder_ + "/blocker", {'x'});
  ScopedEnv data("XDG_DATA_HOME", folder_ + "/blocker");
  LoadUserFile(*game);
  EXPECT_EQ(game->records.UserId.size(), 32u);
}

TEST_F(UserFile, ProgramDirBecomesTheWorkingFolder) {
  const std::string dir = FindProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::exists(dir + "/tessara_core_tests"));
  ASSERT_TRUE(EnterProgramDir(*game, dir));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir));
  EXPECT_EQ(game->records.ProgramDir, dir);
  EXPECT_FALSE(EnterProgramDir(*game, folder_ + "/missing"));
}

}  // namespace
