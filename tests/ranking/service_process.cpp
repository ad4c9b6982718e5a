#include "ranking/service_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "records/proof.h"
#include "records/replay_block.h"
#include "support/test_support.h"

extern char** environ;

std::string RankingProgram() {
  return GameFile("tessara-ranking");
}

ServiceProcess::ServiceProcess(const std::string& database, const std::vector<std::string>& args) {
  const std::string folder = MakeTempDir();
  logFile_ = folder + "/service.log";
  const std::string portFile = folder + "/service.out";
  std::vector<std::string> argv = {RankingProgram(), "--listen",   "127.0.0.1:0",   "--database",
                                   database,         "--game-dir", TESSARA_GAME_DIR};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into the strings of argv, so argv must stay unchanged until the spawn.
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Standard output and the log get separate files, so log lines cannot come before the port line.
  posix_spawn_file_actions_addopen(&files, 1, portFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int spawned = posix_spawn(&pid_, raw[0], &files, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    pid_ = -1;
    return;
  }
  // If the time runs out, port_ stays 0 but pid_ is kept, so the destructor still stops the child.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(portFile);
    std::string line;
    // The closing slash shows that the line is complete; a half-written port is read again later.
    // From ":43117/" the number taken is 43117.
    if (std::getline(in, line) && line.ends_with("/")) {
      port_ = std::atoi(line.substr(line.rfind(':') + 1).c_str());
      return;
    }
    // A child that has already exited is reaped here, and its pid is forgotten because the system
    // may give it to another process.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ServiceProcess::~ServiceProcess() {
  Stop();
}

int ServiceProcess::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop.
  if (pid_ < 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServiceProcess::Kill() {
  if (pid_ < 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string ServiceProcess::Log() const {
  std::ifstream in(logFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

GamePlay Play(const std::string& keysFile, const std::string& options = "") {
  const std::string folder = MakeTempDir();
  const std::string command = GameFile("tessara") + " --headless --data " + TESSARA_GAME_DIR +
                              options + " --keys " + keysFile + " --save-trace " + folder +
                              "/play.tr";
  GamePlay play;
  const CommandResult ran = RunCommand(command);
  if (ran.status != 0) return play;
  const size_t score = ran.out.find("score=");
  if (score != std::string::npos) play.score = std::atoi(ran.out.c_str() + score + 6);
  const auto bytes = ReadBytes(folder + "/play.tr");
  play.trace.assign(bytes.begin(), bytes.end());
  return play;
}

const std::string kClearingKeys = std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys";

}  // namespace

const GamePlay& ClearingPlay() {
  // The game runs on the first call, and later calls share that result.
  static const GamePlay play = Play(kClearingKeys);
  return play;
}

const GamePlay& TrainingClearingPlay() {
  static const GamePlay play = Play(kClearingKeys, " --training");
  return play;
}

// The clearing run's keys without the one that turns invincibility on.
const std::string& PlainKeys() {
  static const std::string keys = [] {
    std::ifstream in(kClearingKeys);
    const std::string path = MakeTempDir() + "/plain.keys";
    std::ofstream out(path);
    for (std::string line; std::getline(in, line);) {
      if (!line.ends_with(" down m shift ctrl")) out << line << '\n';
    }
    return path;
  }();
  return keys;
}

const GamePlay& PlainPlay() {
  static const GamePlay play = Play(PlainKeys());
  return play;
}

const GamePlay& EasySettingPlay() {
  static const GamePlay play = Play(PlainKeys(), " --practice");
  return play;
}

std::string WithBlockKey(const std::string& trace, const ReplayKey& key) {
  std::array<uint8_t, kTraceFileBytes> file{};
  std::copy(trace.begin(), trace.end(), file.begin());
  PassLog log;
  if (ReadReplayBlock(file, log) != BlockStatus::Valid) return "";
  log.keys.push_back(key);
  std::sort(log.keys.begin(), log.keys.end(),
            [](const ReplayKey& a, const ReplayKey& b) { return a.frame < b.frame; });
  if (!WriteReplayBlock(log, file)) return "";
  return {file.begin(), file.end()};
}

std::string WithUnreadInputChanged(const std::string& trace) {
  std::array<uint8_t, kTraceFileBytes> file{};
  std::copy(trace.begin(), trace.end(), file.begin());
  PassLog log;
  if (ReadReplayBlock(file, log) != BlockStatus::Valid) return "";
  file[8990] ^= 0x11;  // the fire of frames 5980 and 5981
  if (!WriteReplayBlock(log, file)) return "";
  return {file.begin(), file.end()};
}

std::string PageCode(int score, const std::string& id) {
  return "LF" + std::to_string(MakeProofCode(score)) + "-" + id;
}

std::string WithoutValidBlock(std::string trace) {
  // XOR with a nonzero value is sure to change the byte and keeps the length. The trace must not
  // be empty.
  trace.back() = static_cast<char>(trace.back() ^ 0x5A);
  return trace;
}
