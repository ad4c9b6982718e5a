/*
 * Checks that a relative XDG_DATA_HOME is passed over in favour of HOME, while an absolute one is
 * used, each with tessara appended.
 */
#include "ports/user_folder.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

TEST(UserFolderTest, ComesFromXdgElseHome) {
  const std::string folder = MakeTempDir();
  {
    ScopedEnv data("XDG_DATA_HOME", "relative/path");
    ScopedEnv home("HOME", folder);
    EXPECT_EQ(UserDataDir(), folder + "/.local/share/tessara");
  }
  ScopedEnv data("XDG_DATA_HOME", "/somewhere");
  EXPECT_EQ(UserDataDir(), "/somewhere/tessara");
}

}  // namespace
