#include "ranking/ranking_server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>

#include "ranking/entry_check.h"
#include "ranking/form_fields.h"
#include "ranking/keyed_hash.h"
#include "ranking/ranking_json.h"
#include "ranking/ranking_pages.h"
#include "ranking/ranking_store.h"
#include "ranking/rate_limiter.h"
#include "ranking/refusals.h"
#include "ranking/replay_pool.h"
#include "ranking/request_log.h"
#include "ranking/trace_keeper.h"
#include "ranking/watch_links.h"
#include "ranking/web_edition.h"

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

using Clock = std::chrono::steady_clock;
thread_local Clock::time_point requestStart;
thread_local bool requestTimed = false;

int64_t NowSeconds() {
  return static_cast<int64_t>(std::time(nullptr));
}

void Refuse(httplib::Response& res, int status, const std::string& message) {
  res.status = status;
  res.set_content(RefusalPage(message), kHtml);
}

}  // namespace

struct RankingServer::Parts {
  Parts(RankingStore& s, const ServiceLimits& l, RequestLog& lg)
      : store(s),
        limits(l),
        log(lg),
        hash(s.HashKey()),
        byAddress(l.postsPerAddress),
        byIdentifier(l.postsPerIdentifier),
        replays(l.replayWorkers, l.replayQueue) {}

  void Route();
  void ShowRanking(httplib::Response& res);
  void TakeScore(const httplib::Request& req, httplib::Response& res,
                 const httplib::ContentReader& reader);
  void TakeTrace(const httplib::Request& req, httplib::Response& res);
  void Verify(int64_t entryNo, int32_t entryScore, const std::string& bytes,
              httplib::Response& res);
  bool AddressAllowed(const httplib::Request& req, httplib::Response& res);
  bool IdentifierAllowed(const std::string& key, httplib::Response& res);
  void SendTrace(const httplib::Request& req, httplib::Response& res);
  TraceLinks Links() const;

  RankingStore& store;
  ServiceLimits limits;
  RequestLog& log;
  KeyedHash hash;
  RateLimiter byAddress;
  RateLimiter byIdentifier;
  ReplayPool replays;
  std::unique_ptr<TraceKeeper> traces = std::make_unique<TraceKeeper>("");
  bool webEdition = false;
  httplib::Server http;
};

RankingServer::RankingServer(RankingStore& store, const ServiceLimits& limits, RequestLog& log)
    : parts_(std::make_unique<Parts>(store, limits, log)) {
  parts_->Route();
}

RankingServer::~RankingServer() = default;

// The library listens with a backlog of 5, so a burst of new connections is
// dropped; listening again on the bound socket makes the queue long enough.
int RankingServer::Bind(const std::string& host, int port) {
  int listening = -1;
  parts_->http.set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  const int bound = port == 0 ? parts_->http.bind_to_any_port(host)
                              : (parts_->http.bind_to_port(host, port) ? port : -1);
  if (bound > 0 && listening >= 0) ::listen(listening, SOMAXCONN);
  return bound;
}

void RankingServer::KeepTraces(const std::string& folder) {
  parts_->traces = std::make_unique<TraceKeeper>(folder);
}

bool RankingServer::ServeWebEdition(const std::string& folder) {
  parts_->webEdition = ::ServeWebEdition(parts_->http, folder);
  return parts_->webEdition;
}

bool RankingServer::Run() {
  return parts_->http.listen_after_bind();
}

void RankingServer::Stop() {
  parts_->http.stop();
}

void RankingServer::Parts::Route() {
  const int threads = limits.httpThreads;
  http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http.set_payload_max_length(kFormBodyBytes);
  http.set_keep_alive_max_count(1000);
  http.set_read_timeout(10);
  http.set_write_timeout(10);
  http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                            {"Content-Security-Policy",
                             "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                             "frame-ancestors 'none'"},
                            {"Referrer-Policy", "no-referrer"}});
  http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = Clock::now();
    requestTimed = true;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    long ms = -1;
    if (requestTimed) {
      ms = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - requestStart)
              .count());
    }
    requestTimed = false;
    log.Write(hash(req.remote_addr).substr(0, 12), req.method, req.path, res.status,
              res.body.size(), ms);
  });
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    const char* message = res.status == 404   ? refusals::kNotFound
                          : res.status == 413 ? refusals::kTooLarge
                                              : refusals::kBadRequest;
    res.set_content(RefusalPage(message), kHtml);
  });
  http.set_exception_handler(
      [this](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          log.Note(std::string("request failed: ") + e.what());
        }
        Refuse(res, 503, refusals::kStoreDown);
      });

  http.Get("/", [this](const httplib::Request&, httplib::Response& res) { ShowRanking(res); });
  http.Get("/healthz", [this](const httplib::Request&, httplib::Response& res) {
    const bool up = store.Healthy();
    res.status = up ? 200 : 503;
    res.set_content(up ? "ok\n" : "database unavailable\n", "text/plain; charset=utf-8");
  });
  http.Get("/api/ranking", [this](const httplib::Request& req, httplib::Response& res) {
    int64_t limit = kRankingRows;
    if (req.has_param("limit")) limit = DecimalValue(req.get_param_value("limit"), 3);
    if (limit < 1 || limit > kRankingRows) {
      res.status = 400;
      res.set_content("{\"error\":" + JsonString(refusals::kBadLimit) + "}\n",
                      "application/json; charset=utf-8");
      return;
    }
    res.set_content(RankingJson(store.Top(static_cast<int>(limit)), Links()),
                    "application/json; charset=utf-8");
  });
  http.Get(R"(/trace/(\d{1,18}))",
           [this](const httplib::Request& req, httplib::Response& res) { SendTrace(req, res); });
  http.Post("/score",
            [this](const httplib::Request& req, httplib::Response& res,
                   const httplib::ContentReader& reader) { TakeScore(req, res, reader); });
  http.Post("/trace",
            [this](const httplib::Request& req, httplib::Response& res) { TakeTrace(req, res); });
}

void RankingServer::Parts::ShowRanking(httplib::Response& res) {
  res.set_content(RankingPage(store.Top(kRankingRows), Links()), kHtml);
}

TraceLinks RankingServer::Parts::Links() const {
  TraceLinks links;
  if (traces->Keeps()) links.kept = [this](int64_t entryNo) { return traces->Has(entryNo); };
  links.watchable = webEdition;
  return links;
}

void RankingServer::Parts::SendTrace(const httplib::Request& req, httplib::Response& res) {
  const int64_t entryNo = DecimalValue(req.matches[1], 18);
  const auto bytes = traces->Read(entryNo);
  if (!bytes) return Refuse(res, 404, refusals::kNotFound);
  res.set_header("Content-Disposition",
                 "attachment; filename=\"tessara-" + std::to_string(entryNo) + ".tr\"");
  res.set_content(*bytes, "application/octet-stream");
}

bool RankingServer::Parts::AddressAllowed(const httplib::Request& req, httplib::Response& res) {
  if (byAddress.Allow(req.remote_addr, NowSeconds())) return true;
  Refuse(res, 429, refusals::kTooMany);
  return false;
}

bool RankingServer::Parts::IdentifierAllowed(const std::string& key, httplib::Response& res) {
  if (byIdentifier.Allow(key, NowSeconds())) return true;
  Refuse(res, 429, refusals::kTooMany);
  return false;
}

void RankingServer::Parts::TakeScore(const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
  std::string body;
  bool tooLarge = false;
  // The reader fails at once, before any byte, when the announced length is over the cap.
  const bool read = reader([&](const char* data, size_t length) {
    tooLarge = body.size() + length > kFormBodyBytes;
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  });
  if (!read || tooLarge) return Refuse(res, 413, refusals::kTooLarge);
  if (!AddressAllowed(req, res)) return;
  if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") != 0) {
    return Refuse(res, 400, refusals::kBadRequest);
  }
  const EntryCheck check = CheckEntryForm(ParseFormFields(body));
  if (check.kind == EntryCheck::Kind::RankingRequest) return ShowRanking(res);
  if (check.kind == EntryCheck::Kind::Refused) return Refuse(res, 400, check.refusal);
  RankingEntry entry;
  entry.idKey = hash(check.entry.id);
  if (!IdentifierAllowed(entry.idKey, res)) return;
  entry.name = check.entry.name;
  entry.message = check.entry.message;
  entry.score = check.entry.score;
  entry.enteredAt = NowSeconds();
  const int64_t entryNo = store.AddEntry(entry);
  res.set_content(EntryTakenPage(entryNo, entry.score), kHtml);
}

void RankingServer::Parts::TakeTrace(const httplib::Request& req, httplib::Response& res) {
  if (!AddressAllowed(req, res)) return;
  const int64_t entryNo = DecimalValue(req.get_file_value("entry").content, 18);
  if (entryNo < 1) return Refuse(res, 400, refusals::kBadEntryNo);
  if (!IdentifierAllowed("entry:" + std::to_string(entryNo), res)) return;
  if (!req.has_file("trace") || req.get_file_value("trace").content.empty()) {
    return Refuse(res, 400, refusals::kNoTrace);
  }
  const std::string& bytes = req.get_file_value("trace").content;
  if (bytes.size() != kTraceFileBytes) return Refuse(res, 400, refusals::kTraceSize);
  const auto score = store.EntryScore(entryNo);
  if (!score) return Refuse(res, 404, refusals::kNoSuchEntry);
  Verify(entryNo, *score, bytes, res);
}

void RankingServer::Parts::Verify(int64_t entryNo, int32_t entryScore, const std::string& bytes,
                                  httplib::Response& res) {
  TraceBytes trace;
  std::copy(bytes.begin(), bytes.end(), trace.begin());
  auto pending = replays.Submit(trace);
  if (!pending) return Refuse(res, 503, refusals::kBusy);
  const ReplayOutcome outcome = pending->get();
  if (!outcome.ran) {
    log.Note("a replay could not run: the game folder lacks a data file");
    return Refuse(res, 503, refusals::kReplayFailed);
  }
  const bool reproduced = outcome.score == entryScore;
  if (reproduced) {
    store.MarkVerified(entryNo);
    if (traces->Keeps() && !traces->Keep(entryNo, bytes)) {
      log.Note("the trace of entry " + std::to_string(entryNo) + " could not be kept");
    }
  }
  res.status = reproduced ? 200 : 422;
  res.set_content(ReplayPage(entryNo, entryScore, outcome.score, outcome.frames), kHtml);
}
