#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "ports/file_io.h"
#include "ranking/ranking_server.h"
#include "ranking/ranking_store.h"
#include "ranking/request_log.h"
#include "ranking/service_options.h"
#include "records/user_file.h"

namespace {

// SIGTERM and SIGINT are taken by one thread, which stops the server; the
// server then answers what it has begun, cancels the replays and closes the
// database. Every answered entry is already on disk, so when that takes longer
// than kStopSeconds the process ends anyway and loses nothing it promised.
constexpr int kStopSeconds = 3;
constexpr int kReadConnections = 16;

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

// The replays read the game's data files by bare name, as the game does.
bool EnterGameFolder(const std::string& wanted, RequestLog& log) {
  const std::string folder = wanted.empty() ? FindProgramDir() : wanted;
  if (folder.empty() || chdir(folder.c_str()) != 0) {
    log.Note("cannot open the game folder " + folder);
    return false;
  }
  if (!FileExists("pal256.pal") || !FileExists("pattern.x68")) {
    log.Note("warning: " + folder + " lacks the game's data files; traces cannot be replayed");
  }
  return true;
}

int Serve(const ServiceOptions& options, RequestLog& log) {
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);
  if (!EnterGameFolder(options.gameDir, log)) return 1;
  std::unique_ptr<RankingStore> store;
  try {
    // Readers are few once the ranking is cached: the database's connections
    // are not spent one to a request thread.
    const int connections =
        std::min(options.limits.httpThreads, kReadConnections) + options.limits.replayWorkers;
    store = OpenRankingStore(options.database, connections);
  } catch (const StoreError& error) {
    log.Note(error.what());
    return 1;
  }
  RankingServer server(*store, options.limits, log);
  if (!options.webDir.empty() && !server.ServeWebEdition(options.webDir)) {
    log.Note("no web edition in " + options.webDir);
    return 1;
  }
  const int port = server.Bind(options.host, options.port);
  if (port < 0) {
    log.Note("cannot listen on " + options.host + ":" + std::to_string(options.port));
    return 1;
  }
  std::mutex stopMutex;
  std::condition_variable stopped;
  bool done = false;
  std::thread stopper([&] {
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    std::unique_lock lock(stopMutex);
    if (!stopped.wait_for(lock, std::chrono::seconds(kStopSeconds), [&] { return done; })) {
      log.Note("stopped without waiting for the work under way");
      _exit(0);
    }
  });
  std::printf("tessara-ranking: listening on http://%s:%d/\n", options.host.c_str(), port);
  std::fflush(stdout);
  log.Note("started, database " +
           std::string(options.database.starts_with("sqlite:") ? options.database : "postgresql"));
  const bool served = server.Run();
  kill(getpid(), SIGTERM);  // wakes the stopper when the server ended by itself
  {
    std::lock_guard lock(stopMutex);
    done = true;
  }
  stopped.notify_all();
  stopper.join();
  log.Note("stopped");
  return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseServiceOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::fprintf(stderr, "tessara-ranking: %s\n%s", error.c_str(), kServiceUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kServiceUsage, stdout);
    return 0;
  }
  RequestLog log(stderr);
  return Serve(*options, log);
}
