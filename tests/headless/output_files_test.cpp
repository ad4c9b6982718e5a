// The files the command line writes (--state-log, --wav, --video, --png):
// a link planted in their place or at a temporary name is replaced, never
// written through; a device, a FIFO or a full disk ends the run with a
// message and status 2; SIGINT and SIGTERM end it leaving no file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/headless_program.h"
#include "support/test_support.h"

// Handed to posix_spawn so that the interrupted program inherits the test's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// One output option, FILE standing for what it names: a file, or for
// --png a folder, in which `written` is one of the pictures.
struct Output {
  const char* what;
  std::string options;
  // Empty where the tests may give any path, which also marks the outputs that can be pointed at
  // /dev/full.
  const char* extension;
  bool folder = false;
  std::string Written(const std::string& file) const {
    // Frame 20 is a multiple of the `--every 20` in the options, so even a 40 frame run reaches
    // this picture.
    return folder ? file + "/frame_000020.png" : file;
  }
};

// Puts `file` in place of each FILE, searching from the start again every time. `file` must not
// contain FILE itself, or the loop would never end.
std::string Replace(std::string text, const std::string& file) {
  for (size_t at; (at = text.find("FILE")) != std::string::npos;) text.replace(at, 4, file);
  return text;
}

// Splits at spaces. When no space is left, min turns npos into the text's length and the last word
// is still taken. For "a  b" the second space starts an empty stretch, which is skipped, so the
// result is "a" and "b".
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (size_t from = 0; from < text.size();) {
    const size_t space = std::min(text.find(' ', from), text.size());
    if (space > from) words.push_back(text.substr(from, space - from));
    from = space + 1;
  }
  return words;
}

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  // A directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

// All tests share one game folder and one recorded trace, since playing the whole stage for each
// would be slow. Outputs go to folders of their own.
class OutputFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first, because Run and Trace both read `folder_`. The play then records the
    // trace that the video option replays.
    folder_ = new std::string(FolderWithout(""));
    const RunResult play = Run(StageKeys() + " --save-trace " + Trace());
    ASSERT_EQ(play.status, 0) << play.output;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete folder_;
  }
  static std::string Trace() { return *folder_ + "/clear.tr"; }
  static std::string StageKeys() {
    return "--keys " + std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys";
  }
  // The prefix stands before the variable assignment, so it can be a shell command of its own, as
  // in "ulimit -f 1;". The data home points into the test folder, and a run that hangs is stopped
  // after 120 seconds.
  static RunResult Run(const std::string& options, const std::string& prefix = "") {
    return RunHeadlessProgram(*folder_, options,
                              prefix + " XDG_DATA_HOME=" + *folder_ + " timeout 120");
  }
  // Each option playing the whole stage.
  static std::vector<Output> Outputs() {
    // Built anew on each call, because the video entry needs the trace's path, which exists only
    // once the suite is set up.
    return {
        {"state log", StageKeys() + " --state-log FILE", ""},
        {"sound", StageKeys() + " --wav FILE", ""},
        {"video", "--trace " + Trace() + " --video FILE", ".mkv"},
        {"pictures", StageKeys() + " --every 20 --png FILE", "", true},
    };
  }
  // A place for an output in a fresh folder of its own.
  static std::string Place(const Output& o) { return MakeTempDir() + "/out" + o.extension; }
  static std::string* folder_;
};

std::string* OutputFiles::folder_ = nullptr;

TEST_F(OutputFiles, ALinkInTheOutputsPlaceIsReplacedNeverFollowed) {
  for (const Output& o : Outputs()) {
    // The dangling case matters by itself: a plain create through such a link would make the
    // victim file.
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(o.what) + (dangling ? ", dangling link" : ", link"));
      const std::string out = Place(o);
      const std::string victim = fs::path(out).parent_path() / "victim";
      const std::vector<unsigned char> kept = {'k', 'e', 'e', 'p'};
      if (!dangling) WriteBytes(victim, kept);
      // The picture's folder must exist already for a link to be planted inside it.
      if (o.folder) fs::create_directory(out);
      const std::string target = o.Written(out);
      fs::create_symlink(victim, target);
      fs::create_symlink(victim, target + ".part");  // where the video's temporary once was
      const RunResult run = Run("--frames 40 " + Replace(o.options, out));
      EXPECT_EQ(run.status, 0) << run.output;
      // symlink_status looks at the entry itself, where status would follow the link and report
      // its target.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << "still a link";
      if (dangling) {
        EXPECT_FALSE(fs::exists(victim)) << "written through a dangling link";
      } else {
        EXPECT_EQ(ReadBytes(victim), kept);
      }
    }
  }
}

TEST_F(OutputFiles, ADeviceAFifoOrAFullDiskEndsTheRunWithStatus2) {
  for (const Output& o : Outputs()) {
    SCOPED_TRACE(o.what);
    if (!o.folder) {
      std::vector<std::string> specials = {Place(o)};
      ASSERT_EQ(mkfifo(specials[0].c_str(), 0644), 0);
      // Writes to /dev/full fail as on a full disk. An output that needs an extension cannot be
      // given that name.
      if (*o.extension == 0) specials.push_back("/dev/full");
      for (const std::string& special : specials) {
        const RunResult run = Run("--frames 40 " + Replace(o.options, special));
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("cannot write " + special), std::string::npos) << run.output;
      }
      // The refused FIFO must still be there, not replaced by a file.
      EXPECT_TRUE(fs::is_fifo(specials[0]));
    }
    // A disk that fills up: the writes fail, the run says so once, and
    // leaves neither a cut file nor a temporary.
    const std::string out = Place(o);
    // No `--frames` here: the whole stage is played, so the output outgrows the tiny limit.
    const RunResult filled = Run(Replace(o.options, out), "ulimit -f 1;");
    EXPECT_EQ(filled.status, 2) << filled.output;
    // One newline means one line of message, however many writes failed.
    EXPECT_EQ(std::count(filled.output.begin(), filled.output.end(), '\n'), 1) << filled.output;
    EXPECT_NE(filled.output.find("cannot write"), std::string::npos) << filled.output;
    const std::string dir = o.folder ? out : fs::path(out).parent_path().string();
    for (const std::string& name : Names(dir)) {
      EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
      if (!o.folder) {
        // No name may begin with "out", the output's own name, so a cut file is caught as well.
        EXPECT_NE(name.rfind("out", 0), 0u) << name;
      }
    }
  }
}

// The program in a process of its own, given SIGINT or SIGTERM once `ready`
// says its output has begun.
int Interrupt(const std::vector<std::string>& args, int signal,
              const std::function<bool()>& ready) {
  // A copy of its own, because posix_spawn takes pointers to writable characters. The strings must
  // outlive the call, and args[0] must be a path, as PATH is not searched.
  std::vector<std::string> all = args;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  // Waits at most 2000 * 5 ms, about 10 seconds, and then sends the signal whether or not the
  // output has begun.
  for (int i = 0; i < 2000 && !ready(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Even if the program has already ended, its process id stays reserved until waitpid, so the
  // signal cannot reach another process.
  kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  // The raw wait status, which the caller must take apart with WIFEXITED and WEXITSTATUS.
  return status;
}

// The folder must exist, since the iterator in Names throws otherwise.
bool HasTemporary(const std::string& dir) {
  for (const std::string& name : Names(dir)) {
    if (name.find(".tmp") != std::string::npos) return true;
  }
  return false;
}

TEST_F(OutputFiles, AnInterruptedRunLeavesNothingBehind) {
  for (const Output& o : Outputs()) {
    for (int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(o.what) + " " + strsignal(signal));
      const std::string out = Place(o);
      const std::string dir = o.folder ? out : fs::path(out).parent_path().string();
      std::vector<std::string> args = {GameFile("tessara"), "--headless", "--data", *folder_};
      for (const std::string& word : Words(Replace(o.options, out))) args.push_back(word);
      // Signals only once work is under way: for pictures when the one of frame 100 exists, for
      // the others when a temporary appears. The folder is tested first because HasTemporary needs
      // it.
      const int status = Interrupt(args, signal, [&] {
        return fs::exists(dir) &&
               (o.folder ? fs::exists(out + "/frame_000100.png") : HasTemporary(dir));
      });
      ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
      // The program must catch the signal and exit by itself with the shell's convention: 130 for
      // SIGINT (2), 143 for SIGTERM (15).
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
      EXPECT_FALSE(HasTemporary(dir));
      // Finished pictures may stay in their folder; a single file output must leave its folder
      // empty.
      if (!o.folder) {
        EXPECT_EQ(Names(dir), std::vector<std::string>{}) << "a cut file was left";
      }
    }
  }
}

TEST_F(OutputFiles, TemporariesOfKilledWritersGoAtTheNextStart) {
  const std::string stale = *folder_ + "/tivx_sht.dat.tmp4194305_3";  // above any process id
  // Carries this test's own process id, which is alive throughout the run, so it counts as a
  // writer still at work.
  const std::string live = *folder_ + "/tivx_sht.dat.tmp" + std::to_string(getpid()) + "_0";
  // "12x" is not a number, so the name only resembles a temporary and must be left alone.
  const std::string lookalike = *folder_ + "/notes.tmp12x_3";
  for (const std::string& name : {stale, live, lookalike}) WriteBytes(name, {'x'});
  const RunResult run = Run("--frames 5");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live)) << "a running writer's temporary was taken away";
  EXPECT_TRUE(fs::exists(lookalike));
  // The folder serves the whole suite, so the files that survived are cleared away here.
  fs::remove(live);
  fs::remove(lookalike);
}

}  // namespace
