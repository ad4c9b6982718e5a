#pragma once

#include <cstdint>
#include <string>

#include "ranking/ranking_store.h"

// The board's links of a verified entry whose trace is kept: to the trace
// ("/trace/ENTRY") and, when the service serves the web edition, to the web
// edition replaying it. Other entries have none.
struct TraceLinks {
  bool watchable = false;  // the web edition is served under /play/
};

constexpr const char* kWebEditionPath = "/play/";

// The address of the web edition replaying the entry's trace.
std::string WatchAddress(int64_t entryNo);
std::string TraceAddress(int64_t entryNo);

// The board's cell of the entry: its links, or nothing.
std::string LinksCell(const TraceLinks& links, const RankedEntry& entry);
// The entry's `,"watch":…,"trace":…` members of the JSON ranking, or nothing.
std::string LinksJson(const TraceLinks& links, const RankedEntry& entry);
