// Every file the game keeps is written whole or not at all: never through a
// link, never into something that is not a regular file, and never left
// empty or cut short when the disk refuses the bytes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "launcher/ranking_button.h"
#include "play/trace_save.h"
#include "ports/file_io.h"
#include "ports/page_opener.h"
#include "records/record_file.h"
#include "records/settings_file.h"
#include "records/trace_file.h"
#include "records/user_file.h"
#include "support/records_fixture.h"

namespace fs = std::filesystem;

namespace {

class SilentOpener : public PageOpener {
 public:
  bool OpenPage(const std::string&) override { return true; }
};

struct Writer {
  const char* file;
  std::function<void(TestGame&)> write;
};

// Each file the game writes in its folder, and how a play makes it write it.
const Writer kWriters[] = {
    {"tivx_sht.dat", [](TestGame& t) { SaveRecords(t->records, t->s.PracticeMode); }},
    {"settei.dat", [](TestGame& t) { SaveSettings(t.launcher); }},
    {"tr.dat", [](TestGame& t) { SaveTrace(*t); }},
    {"data_home/tessara/tessara.usr", [](TestGame& t) { LoadUserFile(t->records); }},
    {"score.htm",
     [](TestGame& t) {
       SilentOpener opener;
       ExportRanking(*t, opener);
     }},
};

class SafeWrites : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    fs::create_directories("data_home/tessara");
    setenv("XDG_DATA_HOME", (fs::current_path() / "data_home").c_str(), 1);
    game->records.UserId = "0123abcd";
    TestGame maker;  // the ranking page needs a record table
    SaveRecords(maker->records, maker->s.PracticeMode);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    RecordsTest::TearDown();
  }
};

// Runs `body` in a child process and returns its exit status (-1 for a signal).
int InChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    std::_Exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

bool HasTemporaryLeft(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
  }
  return false;
}

TEST_F(SafeWrites, ALinkInAFilesPlaceIsReplacedNeverFollowed) {
  for (const Writer& writer : kWriters) {
    WriteBytes("victim", {'s', 'e', 'c', 'r', 'e', 't'});
    fs::remove(writer.file);
    fs::create_symlink(fs::absolute("victim"), writer.file);
    writer.write(game);
    EXPECT_EQ(ReadBytes("victim"), (std::vector<unsigned char>{'s', 'e', 'c', 'r', 'e', 't'}))
        << writer.file;
    EXPECT_TRUE(IsPlainFile(writer.file)) << writer.file;
  }
}

TEST_F(SafeWrites, ADanglingLinkNeverCreatesItsTarget) {
  for (const Writer& writer : kWriters) {
    fs::remove(writer.file);
    fs::create_symlink(fs::absolute("planted"), writer.file);
    writer.write(game);
    EXPECT_FALSE(fs::exists("planted")) << writer.file;
    EXPECT_TRUE(IsPlainFile(writer.file)) << writer.file;
  }
}

TEST_F(SafeWrites, AFullDiskLeavesNoEmptyFileAndKeepsTheOldOne) {
  for (const Writer& writer : kWriters) {
    fs::remove(writer.file);
    EXPECT_EQ(InChild([&] {
                LimitFileSize(0);
                TestGame child;
                child->records.UserId = "0123abcd";
                writer.write(child);
              }),
              0)
        << writer.file;
    EXPECT_FALSE(fs::exists(writer.file)) << writer.file;
    writer.write(game);
    const auto whole = ReadBytes(writer.file);
    ASSERT_FALSE(whole.empty()) << writer.file;
    EXPECT_EQ(InChild([&] {
                LimitFileSize(whole.size() / 2);
                TestGame child;
                writer.write(child);
              }),
              0)
        << writer.file;
    EXPECT_EQ(ReadBytes(writer.file), whole) << writer.file;
  }
  EXPECT_FALSE(HasTemporaryLeft("."));
  EXPECT_FALSE(HasTemporaryLeft("data_home/tessara"));
}

TEST_F(SafeWrites, NothingButARegularFileIsWritten) {
  for (const Writer& writer : kWriters) {
    fs::remove(writer.file);
    ASSERT_EQ(mkfifo(writer.file, 0644), 0);
    writer.write(game);
    struct stat st {};
    ASSERT_EQ(::lstat(writer.file, &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << writer.file;
    fs::remove(writer.file);
  }
}

TEST_F(SafeWrites, ReadsTakeOnlyRegularFilesAndNeverBlock) {
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  fs::create_directory("folder");
  WriteBytes("file", {'a', 'b'});
  uint8_t buffer[4] = {};
  std::string bytes;
  alarm(10);  // a FIFO that blocks the open ends the test instead of hanging it
  EXPECT_EQ(ReadFileInto("fifo", buffer, sizeof buffer), -1);
  EXPECT_EQ(ReadFileInto("folder", buffer, sizeof buffer), -1);
  EXPECT_EQ(ReadFileInto("file", buffer, sizeof buffer), 2);
  EXPECT_EQ(ReadWholeFile("fifo", 10, bytes), ReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile("folder", 10, bytes), ReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile("file", 1, bytes), ReadStatus::TooLarge);
  EXPECT_EQ(ReadWholeFile("file", 2, bytes), ReadStatus::Ok);
  EXPECT_EQ(bytes, "ab");
  alarm(0);
}

// A size of 0 that is not the truth (as the kernel's own files give): the
// whole file is read all the same, and the limit still holds.
TEST_F(SafeWrites, AFileLongerThanItsStatedSizeIsReadWholeUpToTheLimit) {
  std::string bytes;
  ASSERT_EQ(ReadWholeFile("/proc/self/maps", size_t{1} << 24, bytes), ReadStatus::Ok);
  EXPECT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(ReadWholeFile("/proc/self/maps", 100, bytes), ReadStatus::TooLarge);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(SafeWrites, AFifoInTheRecordsPlaceIsNeitherReadNorReplaced) {
  fs::remove("tivx_sht.dat");
  ASSERT_EQ(mkfifo("tivx_sht.dat", 0644), 0);
  alarm(10);
  LoadRecords(game->records, game->s.PracticeMode);
  alarm(0);
  EXPECT_EQ(game->records.FifthPlaceScore, 20);  // the default rows, in memory only
  struct stat st {};
  ASSERT_EQ(::lstat("tivx_sht.dat", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
