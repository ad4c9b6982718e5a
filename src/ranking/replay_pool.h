#pragma once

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
// being answered.
class ReplayPool {
 public:
  ReplayPool(int workers, int queueLimit);
  // Finishes every queued replay, then stops the threads.
  ~ReplayPool();

  // Nothing when the queue is full.
  std::optional<std::future<ReplayOutcome>> Submit(const TraceBytes& trace);

 private:
  struct Job {
    TraceBytes trace;
    std::promise<ReplayOutcome> result;
  };

  void Work();

  const size_t queueLimit_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
