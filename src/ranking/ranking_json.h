#pragma once

#include <string>
#include <vector>

#include "ranking/ranking_store.h"
#include "ranking/watch_links.h"

// The ranking as JSON:
// {"ranking":[{"rank":1,"entry":7,"name":"…","message":"…","score":257,
//              "date":"2026-12-18T19:02:00Z","verified":true,
//              "watch":"/play/index.html?watch=%2Ftrace%2F7","trace":"/trace/7"}, …]}
// where "watch" and "trace" are there for the verified entries `links` has.
std::string RankingJson(const std::vector<RankedEntry>& top, const TraceLinks& links = {});

// A JSON string literal; "<", ">" and "&" are escaped as well, so the text
// stays inert even where it is mistaken for HTML.
std::string JsonString(const std::string& utf8);
