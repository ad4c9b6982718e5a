#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ranking/ranking_store.h"
#include "ranking/watch_links.h"

// The service's own pages: UTF-8 HTML in Japanese, every stored or sent
// value escaped.

constexpr int kRankingRows = 100;

// The rank of each row: equal scores share a rank, the next rank counts them all.
std::vector<int> RankNumbers(const std::vector<RankedEntry>& top);

// The time as strftime writes it with `format`, in UTC.
std::string UtcText(int64_t seconds, const char* format);

// The ranking, with the form that sends a trace for an entry, and the links
// of the verified entries whose traces are kept.
std::string RankingPage(const std::vector<RankedEntry>& top, const TraceLinks& links = {});
// A refusal: what was wrong, and the way back.
std::string RefusalPage(const std::string& message);
// A stored entry, with the trace form for it.
std::string EntryTakenPage(int64_t entryNo, int32_t score);
// The outcome of a replay.
std::string ReplayPage(int64_t entryNo, int32_t entryScore, int32_t replayScore, int32_t frames);
