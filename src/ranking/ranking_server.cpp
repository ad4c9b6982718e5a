/*
 * Answers the ranking's HTTP requests. Routes set up at construction lead to handlers on one
 * shared object, which holds the rate limiters, the replay pool, the cached ranking and the HTTP
 * server. A posted score is read, checked, rate-limited, stored and answered with its entry
 * number; a posted trace is checked, rate-limited and replayed, and marks its entry verified when
 * the score matches. After either write the cached ranking is dropped. Callers bind first and then
 * run, which blocks until another thread stops the listener.
 */
#include "ranking/ranking_server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>

#include "ranking/connection_server.h"
#include "ranking/entry_check.h"
#include "ranking/form_fields.h"
#include "ranking/keyed_hash.h"
#include "ranking/ranking_cache.h"
#include "ranking/ranking_json.h"
#include "ranking/ranking_pages.h"
#include "ranking/ranking_store.h"
#include "ranking/rate_limiter.h"
#include "ranking/refusals.h"
#include "ranking/replay_pool.h"
#include "ranking/request_log.h"
#include "ranking/watch_links.h"
#include "ranking/web_edition.h"
#include "records/replay_block.h"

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

ConnectionLimits ConnectionsOf(const ServiceLimits& l) {
  ConnectionLimits c;
  c.workers = l.httpThreads;
  c.perAddress = l.connectionsPerAddress;
  c.requestSeconds = l.requestSeconds;
  c.bodyBytes = kFormBodyBytes;
  c.uncapped = l.trustedProxies;
  return c;
}

// A complete response as raw text, status line included, for the HTTP server to hold from its
// construction. Content-Length counts the page's UTF-8 bytes, not its characters.
std::string HeadRefusal() {
  const std::string page = RefusalPage(refusals::kTooLarge);
  return "HTTP/1.1 431 Request Header Fields Too Large\r\n"
         "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
         "Content-Length: " +
         std::to_string(page.size()) + "\r\n\r\n" + page;
}

ReplayBudget BudgetOf(const ServiceLimits& l) {
  ReplayBudget budget;
  budget.time = std::chrono::seconds(l.replaySeconds);
  return budget;
}

// The refusal for a replay that did not run to its end, or ran a play the
// ranking does not take; nothing when the outcome can be judged by its score.
const char* RefusalOf(const ReplayOutcome& outcome) {
  switch (outcome.end) {
    case ReplayEnd::ExitedGame:
      return refusals::kTraceExited;
    case ReplayEnd::OutOfTime:
      return refusals::kReplayTooLong;
    case ReplayEnd::Finished:
      break;
    // Verify() answers these two ends itself before it calls this function, so they get no refusal
    // here.
    case ReplayEnd::MissingData:
    case ReplayEnd::Cancelled:
      return nullptr;
  }
  if (outcome.invincible) return refusals::kInvincible;
  if (outcome.easySetting) return refusals::kEasySetting;
  return nullptr;
}

}  // namespace

// What the handlers work with, at one heap address that they and the cache's link callback capture
// as `this`. The callback reads webEdition when a view is made, not during construction. http is
// declared last and so destroyed first, before the members its handlers use.
struct RankingServer::Parts {
  Parts(RankingStore& s, const ServiceLimits& l, RequestLog& lg)
      : store(s),
        limits(l),
        log(lg),
        hash(s.HashKey()),
        byAddress(l.postsPerAddress),
        byIdentifier(l.postsPerIdentifier),
        replays(l.replayWorkers, l.replayQueue, BudgetOf(l)),
        ranking(s, [this] { return Links(); }),
        http(ConnectionsOf(l), HeadRefusal()) {}

  void Route();
  void ShowRanking(httplib::Response& res);
  void TakeScore(const httplib::Request& req, httplib::Response& res,
                 const httplib::ContentReader& reader);
  void TakeTrace(const httplib::Request& req, httplib::Response& res);
  void Verify(int64_t entryNo, int32_t entryScore, const std::string& bytes,
              httplib::Response& res);
  std::string ClientAddress(const httplib::Request& req) const;
  bool Allowed(const httplib::Request& req, const std::string& key, httplib::Response& res);
  void SendTrace(const httplib::Request& req, httplib::Response& res);
  TraceLinks Links() const;

  RankingStore& store;
  ServiceLimits limits;
  RequestLog& log;
  KeyedHash hash;
  RateLimiter byAddress;
  RateLimiter byIdentifier;
  ReplayPool replays;
  bool webEdition = false;
  RankingCache ranking;
  ConnectionServer http;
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
  // Both ways end in a port or -1: for port 0 the library returns the port it got, otherwise its
  // yes or no is turned into the port asked for.
  const int bound = port == 0 ? parts_->http.bind_to_any_port(host)
                              : (parts_->http.bind_to_port(host, port) ? port : -1);
  if (bound > 0 && listening >= 0) ::listen(listening, SOMAXCONN);
  return bound;
}

bool RankingServer::ServeWebEdition(const std::string& folder) {
  parts_->webEdition = ::ServeWebEdition(parts_->http, folder);
  return parts_->webEdition;
}

// Once the listener has stopped, replays still running are cancelled (their
// uploads are told the service is stopping) and every connection is closed.
bool RankingServer::Run() {
  const bool served = parts_->http.listen_after_bind();
  // A request thread in Verify() may be waiting for a replay; cancelling first gives it an outcome
  // to answer with before its connection is closed.
  parts_->replays.Cancel();
  parts_->http.CloseConnections();
  return served;
}

void RankingServer::Stop() {
  parts_->http.stop();
}

void RankingServer::Parts::Route() {
  // The cap holds for trace uploads too, so kTraceFileBytes and the multipart framing around it
  // must fit in 16384 bytes together.
  http.set_payload_max_length(kFormBodyBytes);
  http.set_tcp_nodelay(true);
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
    // Stays -1 for a request that never reached the pre-routing handler. Clearing the flag below
    // keeps such a request from being timed from the start of the thread's previous one.
    long ms = -1;
    if (requestTimed) {
      ms = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - requestStart)
              .count());
    }
    requestTimed = false;
    log.Write(hash(ClientAddress(req)).substr(0, 12), req.method, req.path, res.status,
              res.body.size(), ms);
  });
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // A body that a handler has set, such as the page from Refuse(), is kept; only bare errors get
    // a page here.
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
    const auto view = ranking.Current();
    const size_t rows = static_cast<size_t>(limit);
    // The cached JSON serves when the limit covers it: with 40 rows, limit 100 takes it whole,
    // while limit 10 formats the first ten again. Their ranks stay right, since each depends only
    // on the rows above it.
    res.set_content(rows >= view->top.size()
                        ? view->json
                        : RankingJson({view->top.begin(), view->top.begin() + rows}, Links()),
                    "application/json; charset=utf-8");
  });
  // At most eighteen digits keep the number within int64_t, whose largest value has nineteen.
  http.Get(R"(/trace/(\d{1,18}))",
           [this](const httplib::Request& req, httplib::Response& res) { SendTrace(req, res); });
  http.Post("/score",
            [this](const httplib::Request& req, httplib::Response& res,
                   const httplib::ContentReader& reader) { TakeScore(req, res, reader); });
  http.Post("/trace",
            [this](const httplib::Request& req, httplib::Response& res) { TakeTrace(req, res); });
}

void RankingServer::Parts::ShowRanking(httplib::Response& res) {
  res.set_content(ranking.Current()->page, kHtml);
}

TraceLinks RankingServer::Parts::Links() const {
  return {webEdition};
}

void RankingServer::Parts::SendTrace(const httplib::Request& req, httplib::Response& res) {
  const int64_t entryNo = DecimalValue(req.matches[1], 18);
  // Entry 0 matches the route but is answered as not found without asking the store.
  const auto bytes = entryNo > 0 ? store.Trace(entryNo) : std::nullopt;
  if (!bytes) return Refuse(res, 404, refusals::kNotFound);
  res.set_header("Content-Disposition",
                 "attachment; filename=\"tessara-" + std::to_string(entryNo) + ".tr\"");
  res.set_content(*bytes, "application/octet-stream");
}

// The peer, unless it is a trusted proxy: then the last address its
// X-Forwarded-For names that is not a trusted proxy itself (earlier ones are
// the client's to write).
std::string RankingServer::Parts::ClientAddress(const httplib::Request& req) const {
  if (!limits.trustedProxies.contains(req.remote_addr)) return req.remote_addr;
  const std::string forwarded = req.get_header_value("X-Forwarded-For");
  size_t end = forwarded.size();
  // Walks the list from its right end. For "x, y, p" with p trusted, the comma at 4 gives the hop
  // "p", which is skipped; end becomes 4, the comma at 1 gives "y", and that is returned without a
  // look at "x". If every hop is trusted or blank, the peer's own address is used.
  while (end > 0) {
    const size_t comma = forwarded.rfind(',', end - 1);
    const size_t start = comma == std::string::npos ? 0 : comma + 1;
    std::string hop = forwarded.substr(start, end - start);
    // For a blank hop the search gives npos, which erases it all; on the next line npos + 1 wraps
    // to 0, harmless on an empty string.
    hop.erase(0, hop.find_first_not_of(" \t"));
    hop.erase(hop.find_last_not_of(" \t") + 1);
    if (!hop.empty() && !limits.trustedProxies.contains(hop)) return hop;
    if (comma == std::string::npos) break;
    end = comma;
  }
  return req.remote_addr;
}

// Counted only for a post that could be taken, after every other check; the
// count of an identifier or an entry is kept per address, so no one can use
// up another player's.
bool RankingServer::Parts::Allowed(const httplib::Request& req, const std::string& key,
                                   httplib::Response& res) {
  const std::string address = ClientAddress(req);
  const int64_t now = NowSeconds();
  const std::string own = address + " " + key;
  // Both Left() calls come before either Allow(), so a post over one limit does not reach the
  // other limiter's Allow(). The results of Allow() are tested as well, because another thread may
  // post in between.
  if (byAddress.Left(address, now) && byIdentifier.Left(own, now) &&
      byAddress.Allow(address, now) && byIdentifier.Allow(own, now)) {
    return true;
  }
  Refuse(res, 429, refusals::kTooMany);
  return false;
}

void RankingServer::Parts::TakeScore(const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
  std::string body;
  bool tooLarge = false;
  // The reader fails at once, before any byte, when the announced length is over the cap.
  const bool read = reader([&](const char* data, size_t length) {
    // With 16000 bytes held, a piece of 384 just fits the cap of 16384; one of 385 is dropped
    // whole, and returning false ends the reading.
    tooLarge = body.size() + length > kFormBodyBytes;
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  });
  if (!read || tooLarge) return Refuse(res, 413, refusals::kTooLarge);
  // The type must stand at the very start; parameters such as a charset may follow. A missing
  // header is refused too.
  if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") != 0) {
    return Refuse(res, 400, refusals::kBadRequest);
  }
  const EntryCheck check = CheckEntryForm(ParseFormFields(body));
  if (check.kind == EntryCheck::Kind::RankingRequest) return ShowRanking(res);
  if (check.kind == EntryCheck::Kind::Refused) return Refuse(res, 400, check.refusal);
  RankingEntry entry;
  // The identifier goes to the limiter and the store only as this keyed hash.
  entry.idKey = hash(check.entry.id);
  if (!Allowed(req, entry.idKey, res)) return;
  entry.name = check.entry.name;
  entry.message = check.entry.message;
  entry.score = check.entry.score;
  entry.enteredAt = NowSeconds();
  const int64_t entryNo = store.AddEntry(entry);
  // Has to follow the write: dropped earlier, the view could be made again without the new entry
  // and be kept.
  ranking.Invalidate();
  res.set_content(EntryTakenPage(entryNo, entry.score), kHtml);
}

void RankingServer::Parts::TakeTrace(const httplib::Request& req, httplib::Response& res) {
  const int64_t entryNo = DecimalValue(req.get_file_value("entry").content, 18);
  if (entryNo < 1) return Refuse(res, 400, refusals::kBadEntryNo);
  if (!req.has_file("trace") || req.get_file_value("trace").content.empty()) {
    return Refuse(res, 400, refusals::kNoTrace);
  }
  // Binding to a member of the returned value keeps that value alive until the function ends,
  // through the whole replay.
  const std::string& bytes = req.get_file_value("trace").content;
  if (bytes.size() != kTraceFileBytes) return Refuse(res, 400, refusals::kTraceSize);
  const auto score = store.EntryScore(entryNo);
  if (!score) return Refuse(res, 404, refusals::kNoSuchEntry);
  // Comes after the checks above, so a malformed upload or an unknown entry does not count against
  // the sender.
  if (!Allowed(req, "entry:" + std::to_string(entryNo), res)) return;
  Verify(entryNo, *score, bytes, res);
}

void RankingServer::Parts::Verify(int64_t entryNo, int32_t entryScore, const std::string& bytes,
                                  httplib::Response& res) {
  TraceBytes trace;
  // std::copy does not check the room in its target; it relies on TakeTrace() having refused every
  // size but kTraceFileBytes.
  std::copy(bytes.begin(), bytes.end(), trace.begin());
  if (IsTrainingTrace(trace)) return Refuse(res, 422, refusals::kTrainingTrace);
  auto pending = replays.Submit(trace);
  if (!pending) return Refuse(res, 503, refusals::kBusy);
  // Holds this request thread until the replay ends or is cancelled; an upload the pool did not
  // take was answered as busy above.
  const ReplayOutcome outcome = pending->get();
  if (outcome.end == ReplayEnd::Cancelled) return Refuse(res, 503, refusals::kStopping);
  if (outcome.end == ReplayEnd::MissingData) {
    log.Note("a replay could not run: the game folder lacks a data file");
    return Refuse(res, 503, refusals::kReplayFailed);
  }
  if (const char* refusal = RefusalOf(outcome)) return Refuse(res, 422, refusal);
  const bool reproduced = outcome.score == entryScore;
  // The store is asked only when the scores agree, and its refusal gives 409. A replay with
  // another score leaves the entry as it was and gets the result page with status 422.
  if (reproduced && !store.MarkVerified(entryNo, outcome.inputDigest, bytes)) {
    return Refuse(res, 409, refusals::kTraceTaken);
  }
  ranking.Invalidate();
  res.status = reproduced ? 200 : 422;
  res.set_content(ReplayPage(entryNo, entryScore, outcome.score, outcome.frames), kHtml);
}
