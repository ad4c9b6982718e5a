/*
 * Checks how a page is handed to the desktop by putting a fake xdg-open on the PATH that records
 * its arguments, first with no opener to be found and then with a path full of shell characters.
 */
#include "platform/desktop_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace {

// The desktop opener gets the path as one argument, never through a shell.
TEST(DesktopOpenerTest, PassesThePathAsOneArgument) {
  const std::string folder = MakeTempDir();
  const std::string bin = folder + "/bin";
  std::filesystem::create_directory(bin);
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", bin.c_str(), 1);
  DesktopOpener desktop;
  EXPECT_FALSE(desktop.OpenPage("x"));  // no opener installed

  const std::string script = bin + "/xdg-open";
  // The script writes to args.tmp and then renames it, so the wait loop below cannot see a
  // half-written answer.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << folder
                        << "/args.tmp\"\nmv \"" << folder << "/args.tmp\" \"" << folder
                        << "/args\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string path = folder + "/a b;$(touch " + folder + "/pwned).htm";
  // The old PATH is needed again because the script calls mv; `bin` stays in front so the fake is
  // found first.
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  EXPECT_TRUE(desktop.OpenPage(path));
  setenv("PATH", savedPath.c_str(), 1);
  // The opener runs detached; wait for its answer file.
  for (int i = 0; i < 500 && !std::filesystem::exists(folder + "/args"); ++i) usleep(10000);
  const auto args = ReadBytes(folder + "/args");
  EXPECT_EQ(std::string(args.begin(), args.end()), "1|" + path);
  EXPECT_FALSE(std::filesystem::exists(folder + "/pwned"));
  std::filesystem::remove_all(folder);
}

}  // namespace
