#pragma once

#include <memory>
#include <set>
#include <string>

class RankingStore;
class RequestLog;

struct ServiceLimits {
  // Threads answering whole requests. Slow or idle connections hold none; an
  // entry holds one until its group is on disk, so enough of them keep the
  // groups large under load.
  int httpThreads = 64;
  int replayWorkers = 2;
  int replayQueue = 4;          // waiting replays beyond the running ones
  int postsPerAddress = 30;     // per minute
  int postsPerIdentifier = 10;  // per minute and address (an entry's identifier, a trace's entry)
  int connectionsPerAddress = 32;
  int requestSeconds = 5;  // to send a whole request
  int replaySeconds = 10;  // of a replay worker's time for one trace
  // Proxies whose X-Forwarded-For names the address the limits count.
  std::set<std::string> trustedProxies;
};

constexpr size_t kFormBodyBytes = 16 * 1024;

// The service's HTTP side:
//   GET  /                the ranking page
//   POST /score           the ranking page's two forms (CP932)
//   POST /trace           a trace for an entry (multipart)
//   GET  /api/ranking     the ranking as JSON (?limit=1..100)
//   GET  /healthz         "ok" while the database answers
//   GET  /trace/ENTRY     the trace that verified the entry
//   GET  /play/…          the web edition (see ServeWebEdition)
// Nothing else is served.
class RankingServer {
 public:
  RankingServer(RankingStore& store, const ServiceLimits& limits, RequestLog& log);
  ~RankingServer();

  // Serves the web edition's folder under /play/, and the ranking links its
  // replays of the verified entries' traces. False when it is no folder. Before Run().
  bool ServeWebEdition(const std::string& folder);

  // Binds to host:port (0: any free port); the port bound, or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); requests under way are answered first.
  bool Run();
  // Safe from any thread.
  void Stop();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
