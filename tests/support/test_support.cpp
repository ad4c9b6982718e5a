#include "support/test_support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

TestGame::TestGame() : game(std::make_unique<Game>()) {
  // The game keeps the addresses of these members, so a TestGame must stay where it was built.
  game->host = &host;
  game->launcher = &launcher;
}

int ActiveEnemyShots(const Game& g) {
  int n = 0;
  for (const EnemyShot& shot : g.world.enemyShots.Slot) n += shot.Active;
  return n;
}

std::string GameFile(const std::string& name) {
  return std::string(TESSARA_GAME_DIR) + "/" + name;
}

namespace {

// A test program lives outside the game folder, where the game's own search
// for its video plugin would not look; a name set from outside wins.
const bool kVideoPluginNamed =
    setenv("TESSARA_VIDEO_PLUGIN", TESSARA_GAME_DIR "/tessara-video.so", 0) == 0;

}  // namespace

namespace {

// The folders a test process made; they go when the process ends, so runs of
// the suite leave nothing behind in /tmp.
struct TempDirs {
  std::mutex lock;
  std::vector<std::string> made;
  ~TempDirs() {
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ignored;
    for (const std::string& dir : made) std::filesystem::remove_all(dir, ignored);
  }
};

TempDirs& MadeTempDirs() {
  static TempDirs dirs;
  return dirs;
}

}  // namespace

std::string MakeTempDir() {
  char pattern[] = "/tmp/tessara_test_XXXXXX";
  const char* dir = mkdtemp(pattern);
  // The fallback is not put on the list, so /tmp itself is not deleted at exit.
  if (!dir) return "/tmp";
  TempDirs& dirs = MadeTempDirs();
  const std::lock_guard<std::mutex> hold(dirs.lock);
  dirs.made.emplace_back(dir);
  return dir;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, n);
  // pclose returns a wait status, not the exit code, so it needs the macros below.
  const int wait = pclose(pipe);
  result.exited = WIFEXITED(wait);
  result.status = result.exited ? WEXITSTATUS(wait) : -1;
  return result;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
  // Copied before setenv, which may make the old pointer invalid.
  if (const char* old = std::getenv(name)) old_ = old;
  setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_);
}

bool HoldsInBoundedChild(const std::function<bool()>& holds) {
  const pid_t child = fork();
  if (child == 0) {
    // Above what the child already maps: a sanitizer's shadow alone maps terabytes.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t most = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (512u << 20);
    const rlimit memory{most, most};
    setrlimit(RLIMIT_AS, &memory);
    alarm(10);
    // Nothing may unwind into the test framework's copy in the child.
    try {
      _exit(holds() ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
