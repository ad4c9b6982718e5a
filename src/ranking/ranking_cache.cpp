/*
 * Hands readers a shared, ready-made view of the ranking's top, rebuilding it from the store once
 * it has aged or been invalidated.
 */
#include "ranking/ranking_cache.h"

#include "ranking/ranking_json.h"
#include "ranking/ranking_pages.h"

namespace {

constexpr auto kLongest = std::chrono::seconds(1);

}  // namespace

std::shared_ptr<const RankingCache::View> RankingCache::Current() {
  const auto now = std::chrono::steady_clock::now();
  uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    if (view_ && now - madeAt_ < kLongest) return view_;
    generation = generation_;
  }
  // Made outside the lock: readers meanwhile keep the old view or make their own.
  auto view = std::make_shared<View>();
  view->top = store_.Top(kRankingRows);
  const TraceLinks links = links_();
  view->page = RankingPage(view->top, links);
  view->json = RankingJson(view->top, links);
  std::lock_guard lock(mutex_);
  // If a write came while this view was being made, its change may be missing: this caller still
  // gets the view, but it is not kept.
  if (generation == generation_) {
    view_ = view;
    madeAt_ = now;
  }
  return view;
}

void RankingCache::Invalidate() {
  std::lock_guard lock(mutex_);
  ++generation_;
  view_.reset();
}
