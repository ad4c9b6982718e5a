// Load client for tessara-ranking: CLIENTS threads, each with a keep-alive
// connection, post valid entries (or a trace) for SECONDS and report the
// answers per second and the latency percentiles.
//   ranking_load --port N [--clients 100] [--seconds 10] [--trace FILE --entry-score S]
//   ranking_load --bodies N
//   ranking_load --replay FILE [--seconds 10]   (in the game folder)
// With a trace, one entry of score S is posted first and the trace is sent for it.
// --bodies prints N valid entry forms, one a line, for other load tools to send.
// --replay times replays of the trace inside this process, the service's own
// replay function, as the yardstick of a verification; with --per-worker W
// the verification figures are also given per worker.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ranking/trace_replay.h"
#include "records/proof.h"

namespace {

using Clock = std::chrono::steady_clock;

// Settings of one run. Port 0 and entry score -1 stand for "not given", and Parse turns them down
// where a load run needs them. The entry field has no argument of its own: main fills it from
// PostTraceEntry before the client threads start, and they only read it.
struct Options {
  int port = 0;
  int clients = 100;
  int seconds = 10;
  std::string traceFile;
  int entryScore = -1;
  std::string entry;
  int bodies = 0;
  std::string replayFile;
  int perWorker = 0;
};

// Sums over all clients. Each client adds its share once, under the mutex, when its loop ends;
// main reads the fields without the lock, which is sound only because it has joined every thread
// by then.
struct Tally {
  std::mutex mutex;
  std::vector<double> latenciesMs;
  long ok = 0, refused = 0, failed = 0;
};

// Builds the form from its two numbers alone, so the same pair gives the same entry in every run.
// The score stays within 1 to 9999: client 2 with n 3 gives 15838 + 93 = 15931, modulo 9999 is
// 5932, plus 1 is 5933. The "x" keeps client 1, n 11 apart from client 11, n 1.
std::string EntryBody(int client, long n) {
  const std::string id = "load" + std::to_string(client) + "x" + std::to_string(n);
  const int score = static_cast<int>(1 + (client * 7919 + n * 31) % 9999);
  return "name=load&msg=bench&score=" + std::to_string(score) + "&code=LF" +
         std::to_string(MakeProofCode(score)) + "-" + id + "&id=" + id;
}

// Sends one request at a time, the next only after the last was answered or failed, so the load
// adapts to the server's speed. The deadline is looked at only between requests; one begun just
// before it still runs to its end and is counted.
void Client(const Options& o, int index, const std::string& trace, Clock::time_point end,
            Tally& tally) {
  httplib::Client http("127.0.0.1", o.port);
  http.set_keep_alive(true);
  http.set_read_timeout(60);
  // Results stay local until the loop ends, so clients never wait for each other's lock while they
  // are being timed.
  std::vector<double> mine;
  long ok = 0, refused = 0, failed = 0;
  for (long n = 0; Clock::now() < end; ++n) {
    const auto start = Clock::now();
    httplib::Result res =
        trace.empty()
            ? http.Post("/score", EntryBody(index, n), "application/x-www-form-urlencoded")
            : http.Post("/trace", httplib::MultipartFormDataItems{
                                      {"entry", o.entry, "", ""},
                                      {"trace", trace, "tr.dat", "application/octet-stream"}});
    // Taken before the result is examined, so refused and failed requests count in the percentiles
    // too.
    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!res) {
      // Only the first failure of each client is printed; the later ones are just counted.
      if (failed++ == 0) {
        std::fprintf(stderr, "ranking_load: request %ld of client %d: %s after %.0f ms\n", n, index,
                     httplib::to_string(res.error()).c_str(), mine.back());
      }
    } else if (res->status == 200) {
      ++ok;
    } else {
      ++refused;
    }
  }
  std::lock_guard lock(tally.mutex);
  tally.latenciesMs.insert(tally.latenciesMs.end(), mine.begin(), mine.end());
  tally.ok += ok;
  tally.refused += refused;
  tally.failed += failed;
}

// Expects ascending order. The index is p times the size, rounded down: 150 samples at 0.99 give
// 148. The min keeps p = 1 on the last element.
double Percentile(std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()))];
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--port") {
      o.port = std::stoi(value);
    } else if (name == "--clients") {
      o.clients = std::stoi(value);
    } else if (name == "--seconds") {
      o.seconds = std::stoi(value);
    } else if (name == "--trace") {
      o.traceFile = value;
    } else if (name == "--entry-score") {
      o.entryScore = std::stoi(value);
    } else if (name == "--bodies") {
      o.bodies = std::stoi(value);
    } else if (name == "--replay") {
      o.replayFile = value;
    } else if (name == "--per-worker") {
      o.perWorker = std::stoi(value);
    } else {
      return false;
    }
  }
  // Printing bodies and timing replays contact no server, so they pass without a port.
  if (o.bodies > 0 || !o.replayFile.empty()) return true;
  return o.port > 0 && o.clients > 0 && o.seconds > 0 && (o.traceFile.empty() || o.entryScore > 0);
}

// Posts the entry the traces are sent for; its number, or "" when refused.
std::string PostTraceEntry(const Options& o) {
  httplib::Client http("127.0.0.1", o.port);
  const std::string id = "bench-trace";
  const std::string body = "name=trace&score=" + std::to_string(o.entryScore) + "&code=LF" +
                           std::to_string(MakeProofCode(o.entryScore)) + "-" + id + "&id=" + id;
  const auto res = http.Post("/score", body, "application/x-www-form-urlencoded");
  const std::string marker = "登録番号 ";
  // No answer at all and an answer without the marker end alike, in an empty string that main
  // treats as failure.
  const size_t at = res ? res->body.find(marker) : std::string::npos;
  if (at == std::string::npos) return "";
  const size_t from = at + marker.size();
  return res->body.substr(from, res->body.find(' ', from) - from);
}

// A file that cannot be opened gives an empty string, which the callers catch by their check for
// 10000 bytes.
std::string ReadTrace(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int TimeReplays(const Options& o) {
  const std::string bytes = ReadTrace(o.replayFile);
  // std::copy checks no bounds, so the length must be settled before it.
  if (bytes.size() != 10000) return 1;
  TraceBytes trace{};
  std::copy(bytes.begin(), bytes.end(), trace.begin());
  // The first replay is timed apart, so that whatever only it has to pay stays out of the mean.
  auto start = Clock::now();
  const ReplayOutcome first = ReplayTraceHeadless(trace);
  const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  start = Clock::now();
  const auto end = start + std::chrono::seconds(o.seconds);
  long count = 0;
  while (Clock::now() < end) {
    ReplayTraceHeadless(trace);
    ++count;
  }
  // Divides by the time really spent, since the last replay may run past the end.
  const double eachMs =
      std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
  std::printf(
      "replay in one process: %d frames, score %d: first %.1f ms, then %.1f ms each (%ld)\n",
      first.frames, first.score, firstMs, eachMs, count);
  return first.ran() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: ranking_load --port N [--clients 100] [--seconds 10] "
                 "[--trace FILE --entry-score S]\n       ranking_load --bodies N\n");
    return 2;
  }
  for (int n = 0; n < o.bodies; ++n) std::printf("%s\n", EntryBody(n % 100, n).c_str());
  if (o.bodies > 0) return 0;
  if (!o.replayFile.empty()) return TimeReplays(o);
  std::string trace;
  if (!o.traceFile.empty()) {
    trace = ReadTrace(o.traceFile);
    o.entry = PostTraceEntry(o);
    if (trace.size() != 10000 || o.entry.empty()) {
      std::fprintf(stderr, "ranking_load: cannot read the trace or post its entry\n");
      return 1;
    }
  }
  Tally tally;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(o.seconds);
  std::vector<std::thread> threads;
  for (int i = 0; i < o.clients; ++i) {
    // The index is captured by value because the loop goes on changing it; the rest is by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, i] { Client(o, i, trace, end, tally); });
  }
  for (auto& t : threads) t.join();
  // Measured after the joins, so the rates include the time of requests that outlasted the
  // deadline.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::sort(tally.latenciesMs.begin(), tally.latenciesMs.end());
  std::printf(
      "%s: %d clients, %.1f s: %ld answered 200 (%.1f/s), %ld refused, %ld failed; "
      "latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
      trace.empty() ? "entries" : "verifications", o.clients, elapsed, tally.ok, tally.ok / elapsed,
      tally.refused, tally.failed, Percentile(tally.latenciesMs, 0.50),
      Percentile(tally.latenciesMs, 0.99),
      tally.latenciesMs.empty() ? 0.0 : tally.latenciesMs.back());
  if (o.perWorker > 0 && tally.ok > 0) {
    // With 1000 verifications in 10 s on 4 workers this gives 25 per second and 40 ms each.
    std::printf("verifications per worker: %.1f/s, %.1f ms each\n",
                tally.ok / elapsed / o.perWorker, 1000.0 * elapsed * o.perWorker / tally.ok);
  }
  // Refused requests leave the exit status at 0; only failed ones change it.
  return tally.failed == 0 ? 0 : 1;
}
