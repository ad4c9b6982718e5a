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
// error reaches that job alone; one whose connection was lost is first run
// again whole on a new connection (a commit whose answer was lost may then
// be taken twice: an entry is never lost for it). SQLite takes one write
// connection (it lets one writer in at a time), PostgreSQL a few (it commits
// concurrent transactions together).
class SqlWriter {
 public:
  using Job = std::function<void(SqlConnection&)>;
  using Params = std::vector<std::string>;
  // Jobs of one kind that a single call does together: it gets the
  // parameters of each job of a group, in order, and returns one row for each.
  struct Together {
    std::function<std::vector<SqlRow>(SqlConnection&, const std::vector<const Params*>&)> run;
    // The call is one statement, which outside a transaction commits by
    // itself: a group of this kind alone takes no BEGIN and COMMIT of its own.
    bool oneStatement = false;
  };

  SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int connections,
            size_t batchLimit = 512);

  // Runs `job` inside a write transaction; throws what the job or the commit
  // threw. Of two transactions of PostgreSQL waiting on each other's rows,
  // the server fails one, whose jobs then run again one to a transaction.
  void Run(Job job);
  // Runs a job of `kind` with `params`, with the other jobs of that kind of
  // its transaction; returns its row once committed, or throws its own error.
  SqlRow Run(const Together& kind, const Params& params);
  // Jobs queued and not yet taken into a transaction.
  size_t Waiting();

 private:
  struct Pending {
    Job* job = nullptr;  // or else a job of `kind`:
    const Together* kind = nullptr;
    const Params* params = nullptr;
    SqlRow row;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable wake;  // done, or a write connection is free to lead with
  };

  void Wait(Pending& mine);
  static void RunJobs(SqlConnection& c, const std::vector<Pending*>& batch);
  void Commit(std::unique_ptr<SqlConnection>& connection, const std::vector<Pending*>& batch,
              bool again = false);

  std::function<std::unique_ptr<SqlConnection>()> connect_;
  const size_t batchLimit_;
  std::mutex mutex_;
  std::deque<Pending*> queue_;
  std::vector<std::unique_ptr<SqlConnection>> free_;  // null: not opened yet
};
