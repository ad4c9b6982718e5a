#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ranking/trace_replay.h"

// A fixed number of threads that replay uploaded traces, with a bounded
// queue: when it is full an upload is turned away at once, so a flood of
// uploads holds at most workers + queue request threads and the forms keep
// being answered. Each replay runs within `budget`.
class ReplayPool {
 public:
  ReplayPool(int workers, int queueLimit, ReplayBudget budget = {});
  // Cancels the replays under way and those waiting, then stops the threads.
  ~ReplayPool();

  // Nothing when the queue is full or the pool is stopping.
  std::optional<std::future<ReplayOutcome>> Submit(const TraceBytes& trace);
  // Running replays end at their next frame, waiting ones at once (Cancelled).
  void Cancel();

 private:
  struct Job {
    TraceBytes trace;
    std::promise<ReplayOutcome> result;
  };

  void Work();

  const size_t queueLimit_;
  std::atomic<bool> cancelled_ = false;
  ReplayBudget budget_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
