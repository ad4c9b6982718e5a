// Where a run keeps its files, and the one-game-per-folder lock.
#include "platform/game_place.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "headless/headless_runner.h"
#include "platform/instance_lock.h"
#include "support/test_support.h"
#include "world/stage_script.h"

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  WriteBytes(path.string(), {'x'});
}

// Always and Never stand in for the test of whether a folder can be written, so the results do not
// depend on the rights of the user who runs the tests.
bool Always(const std::string&) {
  return true;
}
bool Never(const std::string&) {
  return false;
}

TEST(GamePlace, APortableCopyKeepsEverythingInItsOwnFolder) {
  const std::string game = MakeTempDir();
  Touch(fs::path(game) / kStageScriptFile);
  const GamePlace place = FindGamePlace(game, game + "/user", Always);
  EXPECT_EQ(place.dataDir, game);
  EXPECT_EQ(place.workDir, game);
  // The per-user folder is not even created when the game's own folder will do.
  EXPECT_FALSE(fs::exists(game + "/user"));
}

TEST(GamePlace, AReadOnlyCopyWritesInThePerUserFolder) {
  const std::string game = MakeTempDir();
  Touch(fs::path(game) / kStageScriptFile);
  const std::string user = MakeTempDir() + "/a/tessara";
  // Only the per-user folder counts as writable. It does not exist yet, nor does its parent, so
  // FindGamePlace has to create both.
  const GamePlace place =
      FindGamePlace(game, user, [&](const std::string& dir) { return dir == user; });
  EXPECT_EQ(place.dataDir, game);
  EXPECT_EQ(place.workDir, user);
  EXPECT_TRUE(fs::is_directory(user));
}

TEST(GamePlace, AnInstalledCopyReadsShareAndWritesThePerUserFolder) {
  const std::string prefix = MakeTempDir();
  // The data is found from the program's folder: beside bin, in share/tessara.
  Touch(fs::path(prefix) / "share/tessara" / kStageScriptFile);
  fs::create_directories(prefix + "/bin");
  const std::string user = prefix + "/home/tessara";
  // Even a writable bin folder is not where an installed game keeps records.
  const GamePlace place = FindGamePlace(prefix + "/bin", user, Always);
  EXPECT_EQ(place.dataDir, prefix + "/share/tessara");
  EXPECT_EQ(place.workDir, user);
}

TEST(GamePlace, WithoutAWritablePlaceNothingIsWrittenAndTheDataIsRead) {
  const std::string game = MakeTempDir();
  Touch(fs::path(game) / kStageScriptFile);
  Touch(fs::path(game) / "blocker");
  // A folder under a regular file cannot be made, whoever runs the test.
  const GamePlace unmakeable = FindGamePlace(game, game + "/blocker/tessara", Never);
  // An empty workDir means that there is no place to write; the data folder is still found.
  EXPECT_EQ(unmakeable.workDir, "");
  EXPECT_EQ(FindGamePlace(game, "", Never).workDir, "");
  EXPECT_EQ(unmakeable.dataDir, game);
}

TEST(GamePlace, AFolderWithoutTheDataIsStillTheDataFolder) {
  const std::string game = MakeTempDir();
  EXPECT_EQ(FindDataDir(game), game);
}

TEST(InstanceLock, OneHolderAtATime) {
  const std::string folder = MakeTempDir();
  {
    InstanceLock first(folder);
    EXPECT_EQ(first.state(), InstanceLock::State::Held);
    // Even a second lock in the same process is refused. A POSIX record lock belongs to the whole
    // process and would let this one through, so the lock must not be changed to that kind.
    InstanceLock second(folder);
    EXPECT_EQ(second.state(), InstanceLock::State::Busy);
  }
  // The end of the block destroyed both locks, and that alone frees the folder.
  InstanceLock again(folder);
  EXPECT_EQ(again.state(), InstanceLock::State::Held);
  EXPECT_EQ(InstanceLock("").state(), InstanceLock::State::Unavailable);
}

TEST(InstanceLock, ALockFileLeftBehindBlocksNobody) {
  const std::string folder = MakeTempDir();
  // The file's presence and content do not count, only a lock held on it, so a leftover needs no
  // cleaning up.
  WriteBytes(folder + "/" + InstanceLock::kFileName, {'1', '2', '3', '\n'});
  EXPECT_EQ(InstanceLock(folder).state(), InstanceLock::State::Held);
}

TEST(InstanceLock, AKilledHolderLetsGo) {
  const std::string folder = MakeTempDir();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    InstanceLock held(folder);
    const char state = held.state() == InstanceLock::State::Held ? 'h' : 'x';
    // The byte tells the parent that the child has tried the lock; pause then keeps the child
    // alive and holding it. The child leaves by _exit so that it does not run the test program's
    // own exit work a second time.
    if (write(ready[1], &state, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char state = 0;
  // Waits for the child's byte, so the Busy check below cannot run before the lock is taken.
  ASSERT_EQ(read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'h');
  EXPECT_EQ(InstanceLock(folder).state(), InstanceLock::State::Busy);
  kill(child, SIGKILL);
  // SIGKILL lets no destructor run, so the system has to drop the lock. Waiting for the child
  // makes sure that it is gone before the folder is tried again.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(InstanceLock(folder).state(), InstanceLock::State::Held);
  close(ready[0]);
  close(ready[1]);
}

TEST(InstanceLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  const std::string folder = MakeTempDir();
  const std::string target = folder + "/elsewhere";
  // The link's target does not exist. An open that followed the link could create it, which the
  // last check would show.
  fs::create_symlink(target, fs::path(folder) / InstanceLock::kFileName);
  EXPECT_EQ(InstanceLock(folder).state(), InstanceLock::State::Unavailable);
  EXPECT_FALSE(fs::exists(target));
}

// Runs `tessara --headless --data FOLDER ARGS...` in this process.
int RunIn(const std::string& folder, std::vector<std::string> args) {
  args.insert(args.begin(), {"tessara", "--headless", "--data", folder});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  // The working folder belongs to the whole process, so it is put back in case the run changed it;
  // later tests would otherwise start somewhere else.
  const auto previous = fs::current_path();
  const int status = RunHeadless(static_cast<int>(argv.size()), argv.data());
  fs::current_path(previous);
  return status;
}

TEST(InstanceLock, ASecondCopyThatWouldWriteLeavesTheFolderAlone) {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    // What a run from the build folder left there is not part of the game.
    if (entry.is_regular_file() && !WrittenByTheGame(entry.path().filename()))
      fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
  }
  // Points the per-user data folder into the test's own folder, so these runs stay away from the
  // real user's files.
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  InstanceLock running(folder);
  ASSERT_EQ(running.state(), InstanceLock::State::Held);
  testing::internal::CaptureStderr();
  // Both runs would write, a record under a name and then the ranking page, so each must stop with
  // status 1 while `running` holds the folder.
  EXPECT_EQ(RunIn(folder, {"--frames", "5", "--name", "X"}), 1);
  EXPECT_EQ(RunIn(folder, {"--export-ranking"}), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  // Exactly one message for each refused run and nothing else.
  EXPECT_EQ(said, std::string("tessara: ") + kAlreadyRunningText +
                      "\ntessara: " + kAlreadyRunningText + "\n");
  EXPECT_FALSE(fs::exists(folder + "/tivx_sht.dat"));
  EXPECT_FALSE(fs::exists(folder + "/score.htm"));
  // A run that only plays goes on, and leaves the holder's settings alone.
  EXPECT_EQ(RunIn(folder, {"--frames", "5"}), 0);
  EXPECT_FALSE(fs::exists(folder + "/settei.dat"));
}

}  // namespace
