/*
 * Replays traces on a fixed set of threads that take jobs from one bounded queue and hand each
 * outcome back through a future.
 */
#include "ranking/replay_pool.h"

ReplayPool::ReplayPool(int workers, int queueLimit, ReplayBudget budget)
    : queueLimit_(static_cast<size_t>(queueLimit)), budget_(budget) {
  // Each replay is passed this pointer inside the budget, so it must be set before the first
  // thread starts.
  budget_.cancel = &cancelled_;
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

ReplayPool::~ReplayPool() {
  Cancel();
  for (auto& thread : threads_) thread.join();
}

void ReplayPool::Cancel() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    cancelled_ = true;
    dropped.swap(jobs_);
  }
  queued_.notify_all();
  ReplayOutcome cancelled;
  cancelled.end = ReplayEnd::Cancelled;
  for (Job& job : dropped) job.result.set_value(cancelled);
}

std::optional<std::future<ReplayOutcome>> ReplayPool::Submit(const TraceBytes& trace) {
  std::future<ReplayOutcome> result;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || jobs_.size() >= queueLimit_) return std::nullopt;
    jobs_.push_back({trace, {}});
    result = jobs_.back().result.get_future();
  }
  queued_.notify_one();
  return result;
}

void ReplayPool::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    queued_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // The wait ends for a job or for the stop, so an empty queue here means the pool is stopping.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.result.set_value(ReplayTraceHeadless(job.trace, budget_));
  }
}
