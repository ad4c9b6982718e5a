/*
 * Turns the command line into a ServiceOptions, starting from the defaults and ending at the first
 * bad argument. ParseServiceOptions looks each option up in a table of small functions; the one
 * found checks the word after the option, writes it into the shared options object and returns
 * false to refuse it. A refused value may already have been written in part, which does not matter
 * because the object is then dropped.
 */
#include "ranking/service_options.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "ranking/entry_check.h"

// The defaults are plain text here, not read from ServiceOptions or ServiceLimits, so a changed
// default has to be changed in both places.
const char* const kServiceUsage =
    "usage: tessara-ranking [--listen ADDR:PORT] [--database URL] [--game-dir DIR]\n"
    "                       [--web-dir DIR] [--threads N] [--replay-workers N] "
    "[--replay-queue N]\n"
    "                       [--posts-per-address N] [--posts-per-identifier N]\n"
    "                       [--connections-per-address N] [--request-seconds N]\n"
    "                       [--replay-seconds N] [--trust-proxy ADDR[,ADDR...]]\n"
    "  --listen ADDR:PORT   address to serve on (default 127.0.0.1:8080; port 0: any free port)\n"
    "  --database URL       sqlite:PATH (default sqlite:ranking.db) or postgresql://...\n"
    "  --game-dir DIR       the game folder whose data files replays read (default: beside\n"
    "                       this program)\n"
    "  --web-dir DIR        serve the web edition (scripts/web.sh's dist) under /play/, so\n"
    "                       that verified plays can be watched from the ranking\n"
    "  --threads N          threads answering requests (default 64)\n"
    "  --replay-workers N   traces replayed at once (default 2)\n"
    "  --replay-queue N     traces waiting beyond those (default 4)\n"
    "  --posts-per-address N, --posts-per-identifier N\n"
    "                       posts allowed per minute (defaults 30 and 10); only posts that\n"
    "                       could be taken count, and an identifier's or entry's count\n"
    "                       is kept per address\n"
    "  --connections-per-address N\n"
    "                       open connections of one address (default 32)\n"
    "  --request-seconds N  time a client has to send a whole request (default 5)\n"
    "  --replay-seconds N   time one trace's replay may take (default 10)\n"
    "  --trust-proxy ADDR[,ADDR...]\n"
    "                       proxies at these addresses are trusted: the limits count the\n"
    "                       address their X-Forwarded-For names (default: none)\n";

namespace {

// Splits at the last colon, so that an IPv6 address in brackets keeps its own: "[::1]:8080" gives
// host "::1" and port 8080. An empty host is refused, while port 0 is let through.
bool ParseListen(const std::string& text, ServiceOptions& o) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const int64_t port = DecimalValue(text.substr(colon + 1), 5);
  if (port < 0 || port > 65535) return false;
  o.host = text.substr(0, colon);
  if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']') {
    o.host = o.host.substr(1, o.host.size() - 2);
  }
  o.port = static_cast<int>(port);
  return true;
}

// The end of the text counts as a last comma. For "a,b" the commas are at 1 and 3, start goes 0,
// 2, 4, and the loop ends as 4 is past the size. "a," leaves start at 2, equal to the size, so one
// more round finds an empty address and refuses the list, as it does an empty text.
bool ParseProxies(const std::string& text, std::set<std::string>& proxies) {
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string address = text.substr(start, comma - start);
    if (address.empty()) return false;
    proxies.insert(address);
    start = comma + 1;
  }
  return true;
}

// Zero is refused as well as a malformed number, so each option read here is at least 1; count
// keeps its old value on refusal.
bool ParseCount(const std::string& text, int& count) {
  const int64_t value = DecimalValue(text, 9);
  if (value < 1) return false;
  count = static_cast<int>(value);
  return true;
}

bool ParseDatabase(const std::string& text, ServiceOptions& o) {
  o.database = text;
  if (!text.starts_with("sqlite:")) {
    return text.starts_with("postgresql://") || text.starts_with("postgres://");
  }
  // A copy, made before o.database is written again: text may be o.database itself, as in the call
  // for the default.
  const std::string path = text.substr(7);
  if (path.empty()) return false;
  o.database = "sqlite:" + std::filesystem::absolute(path).string();
  return true;
}

}  // namespace

std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
  ServiceOptions o;
  // The default path goes through the same step as a given one, so it too becomes absolute:
  // started in /srv, "sqlite:ranking.db" becomes "sqlite:/srv/ranking.db".
  ParseDatabase(o.database, o);
  // The functions hold o by reference and write straight into it. An option given twice keeps its
  // last value, except --trust-proxy, whose addresses add up in the set.
  const std::map<std::string, std::function<bool(const std::string&)>> withValue = {
      {"--listen", [&](const std::string& v) { return ParseListen(v, o); }},
      {"--database", [&](const std::string& v) { return ParseDatabase(v, o); }},
      {"--game-dir",
       [&](const std::string& v) {
         o.gameDir = v;
         return !v.empty();
       }},
      {"--web-dir",
       [&](const std::string& v) {
         if (v.empty()) return false;
         o.webDir = std::filesystem::absolute(v).string();
         return true;
       }},
      {"--threads", [&](const std::string& v) { return ParseCount(v, o.limits.httpThreads); }},
      {"--replay-workers",
       [&](const std::string& v) { return ParseCount(v, o.limits.replayWorkers); }},
      {"--replay-queue", [&](const std::string& v) { return ParseCount(v, o.limits.replayQueue); }},
      {"--posts-per-address",
       [&](const std::string& v) { return ParseCount(v, o.limits.postsPerAddress); }},
      {"--posts-per-identifier",
       [&](const std::string& v) { return ParseCount(v, o.limits.postsPerIdentifier); }},
      {"--connections-per-address",
       [&](const std::string& v) { return ParseCount(v, o.limits.connectionsPerAddress); }},
      {"--request-seconds",
       [&](const std::string& v) { return ParseCount(v, o.limits.requestSeconds); }},
      {"--replay-seconds",
       [&](const std::string& v) { return ParseCount(v, o.limits.replaySeconds); }},
      {"--trust-proxy",
       [&](const std::string& v) { return ParseProxies(v, o.limits.trustedProxies); }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    // Help takes no value and does not end the parsing, so a bad argument after it still gives an
    // error.
    if (args[i] == "--help" || args[i] == "-h") {
      o.help = true;
      continue;
    }
    const auto option = withValue.find(args[i]);
    if (option == withValue.end()) {
      error = "unknown option " + args[i];
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    // The increment steps onto the value, so the message finds the option at i - 1: for "--threads
    // 0" it reads "bad value for --threads: 0".
    if (!option->second(args[++i])) {
      error = "bad value for " + args[i - 1] + ": " + args[i];
      return std::nullopt;
    }
  }
  return o;
}
