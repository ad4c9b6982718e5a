// What a careless or hostile folder, file or option does to `tessara
// --headless`: a message and an exit status, never a signal, a hang, an
// unbounded read or a lost record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/headless_program.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Looks for the text anywhere in the output, so other lines around a message do not matter.
bool Shows(const RunResult& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

TEST(HostileInput, APictureLargerThanAnySheetIsRefusedUnread) {
  const std::string folder = FolderWithout("");
  // Grows the picture to 16777217 bytes, one more than 16 MiB, the smallest size past the limit
  // that the message names.
  fs::resize_file(folder + "/image1.bmp", 16 * 1024 * 1024 + 1);
  const RunResult run = RunHeadlessProgram(folder, "--frames 10");
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Shows(run, "FILE NOT FOUND image1.bmp\n16MB")) << run.output;
}

TEST(HostileInput, FoldersAndBadPathsGivenAsOptionsEndWithStatus2) {
  const std::string folder = FolderWithout("");
  fs::create_directory(folder + "/dir");
  WriteBytes(folder + "/file", {'x'});
  struct Case {
    std::string options;
    std::string message;
  };
  // A folder where a file is expected, a file where a folder is expected, and a path that leads
  // through a regular file.
  const Case cases[] = {
      {"--trace " + folder + "/dir", "cannot read the trace"},
      {"--keys " + folder + "/dir", "cannot read"},
      {"--png " + folder + "/file", "cannot write pictures"},
      {"--png " + folder + "/file/sub", "cannot write pictures"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunHeadlessProgram(folder, "--frames 10 " + c.options);
    ASSERT_TRUE(run.exited) << c.options << run.output;
    EXPECT_EQ(run.status, 2) << c.options << run.output;
    EXPECT_TRUE(Shows(run, c.message)) << c.options << run.output;
  }
}

TEST(HostileInput, AFileSizeLimitFailsWritesWithoutEndingTheGame) {
  const std::string folder = FolderWithout("tivx_sht.dat");
  // With a file size limit of 0 a write that would grow a file fails, and the SIGXFSZ that comes
  // with it ends a process by default. Status 0 therefore shows that the play outlived both.
  const RunResult run = RunHeadlessProgram(folder, "--frames 60 --name x", "ulimit -f 0;");
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  // Not even an empty file may be left under the record's name.
  EXPECT_FALSE(fs::exists(folder + "/tivx_sht.dat"));
}

TEST(HostileInput, AFifoInTheRecordsPlaceNeverBlocksAPlay) {
  const std::string folder = FolderWithout("tivx_sht.dat");
  ASSERT_EQ(mkfifo((folder + "/tivx_sht.dat").c_str(), 0644), 0);
  // Opening a FIFO normally waits for the other end, which nobody opens here. `timeout` turns such
  // a hang into a status other than 0, so the test fails and does not stall.
  const RunResult run = RunHeadlessProgram(folder, "--frames 60 --name x", "timeout 30");
  ASSERT_TRUE(run.exited) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
