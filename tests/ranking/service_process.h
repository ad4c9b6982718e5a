#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "records/replay_log.h"

// A tessara-ranking process of the build, started on a free port of
// 127.0.0.1 and stopped with SIGTERM, the way a service manager stops it.
class ServiceProcess {
 public:
  // Starts `tessara-ranking --listen 127.0.0.1:0 --database DATABASE ARGS…`
  // and waits for the port it prints; port() is 0 when it did not start.
  ServiceProcess(const std::string& database, const std::vector<std::string>& args = {});
  ~ServiceProcess();

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  // SIGTERM, then the exit status (-1 when it died of a signal).
  int Stop();
  // SIGKILL, as a crash or a power cut ends it.
  void Kill();
  // The log lines written so far (standard error of the service).
  std::string Log() const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string logFile_;
};

// The service binary and the game folder of this build.
std::string RankingProgram();

// A play of the game itself (`tessara --headless --keys … --save-trace …`):
// the score it reached and its trace file image.
struct GamePlay {
  int score = -1;
  std::string trace;
};

// The committed clearing run. It plays with invincibility on, which only the
// trace's replay block carries: without the block its replay ends early with a
// lower score.
const GamePlay& ClearingPlay();
// The clearing run as a training play: its trace is marked as one.
const GamePlay& TrainingClearingPlay();
// The clearing run's trace with its replay block spoilt (its checksum fails).
std::string WithoutValidBlock(std::string trace);
// The same keys without invincibility: a play whose replay reaches its score.
const GamePlay& PlainPlay();

// The same keys played in the easy setting.
const GamePlay& EasySettingPlay();
// A trace whose replay block, sealed again, also holds `key`; empty when the
// trace has no valid block.
std::string WithBlockKey(const std::string& trace, const ReplayKey& key);
// The same play with inputs of frames it never reaches changed, sealed again.
std::string WithUnreadInputChanged(const std::string& trace);

// `score` in the proof-code form the ranking page writes for identifier `id`.
std::string PageCode(int score, const std::string& id);
