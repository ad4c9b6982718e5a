#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ranking/sql_connection.h"

// Group commit: jobs that arrive while a commit is under way go into the next
// transaction together, so many entries share one sync of the log. There is
// no writer thread to hand work to: a caller that finds a write connection
// free commits everything queued, its own job and those of the callers
// waiting, and wakes them when it is on disk. A job returns only after the
// transaction that holds it has committed, so an answered entry is on disk.
// A batch that fails is run again one job to a transaction, so one job's
// error reaches that job alone. SQLite takes one write connection (it lets
// one writer in at a time), PostgreSQL a few (it commits concurrent
// transactions together).
class SqlWriter {
 public:
  using Job = std::function<void(SqlConnection&)>;

  SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int connections,
            size_t batchLimit = 512);

  // Runs `job` inside a write transaction; throws what the job or the commit
  // threw. The jobs of one transaction run in the order of `lockOrder` (the
  // key of the row they lock first), so that two transactions of PostgreSQL
  // never wait on each other's rows.
  void Run(Job job, const std::string& lockOrder = {});

 private:
  struct Pending {
    Job* job;
    const std::string* lockOrder;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable wake;  // done, or a write connection is free to lead with
  };

  void Commit(std::unique_ptr<SqlConnection>& connection, const std::vector<Pending*>& batch);

  std::function<std::unique_ptr<SqlConnection>()> connect_;
  const size_t batchLimit_;
  std::mutex mutex_;
  std::deque<Pending*> queue_;
  std::vector<std::unique_ptr<SqlConnection>> free_;  // null: not opened yet
};
