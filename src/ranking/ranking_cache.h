#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ranking/ranking_store.h"
#include "ranking/watch_links.h"

// The top of the ranking with its page and JSON made once, for every reader
// until this process writes, or a second has passed (another process sharing
// the database may have written).
class RankingCache {
 public:
  struct View {
    std::vector<RankedEntry> top;  // at most kRankingRows
    std::string page;
    std::string json;
  };

  // `links`: the trace links the page and JSON carry, asked for each time they are made.
  RankingCache(RankingStore& store, std::function<TraceLinks()> links)
      : store_(store), links_(std::move(links)) {}

  std::shared_ptr<const View> Current();
  // After each write of this process.
  void Invalidate();

 private:
  RankingStore& store_;
  std::function<TraceLinks()> links_;
  std::mutex mutex_;
  std::shared_ptr<const View> view_;
  std::chrono::steady_clock::time_point madeAt_;
  uint64_t generation_ = 0;
};
