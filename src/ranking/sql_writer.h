#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ranking/sql_connection.h"

// The threads of the process that write, each with a connection of its own
// (one for SQLite, which lets one writer in at a time; a few for PostgreSQL,
// which commits concurrent transactions together): jobs queued while a commit
// is under way go into the next transaction together (group commit), so many
// entries share one sync of the log. A job's future is ready only after the
// transaction that holds it has committed, so an answered entry is on disk.
// A batch that fails is run again one job to a transaction, so one job's
// error reaches that job alone.
class SqlWriter {
 public:
  using Job = std::function<void(SqlConnection&)>;

  SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int threads,
            size_t batchLimit = 512);
  // Commits what is queued, then stops.
  ~SqlWriter();

  // Runs `job` inside a write transaction; throws what the job or the commit threw.
  void Run(Job job);

 private:
  struct Pending {
    Job job;
    std::promise<void> done;
  };

  void Work();
  void Commit(std::unique_ptr<SqlConnection>& connection, std::deque<Pending>& batch);
  void RunAlone(std::unique_ptr<SqlConnection>& connection, Pending& pending);

  std::function<std::unique_ptr<SqlConnection>()> connect_;
  const size_t batchLimit_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Pending> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
