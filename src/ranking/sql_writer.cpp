/*
 * Lets many threads share transactions without a thread of its own. A caller of Run queues a job
 * that lives on its stack; whoever finds a free connection commits a batch for the others, who
 * sleep until theirs is done. mutex_ guards the queue, the free connections and the done flags,
 * and is released during database work.
 */
#include "ranking/sql_writer.h"

#include <algorithm>

#include "ranking/ranking_store.h"

SqlWriter::SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int connections,
                     size_t batchLimit)
    : connect_(std::move(connect)), batchLimit_(batchLimit) {
  // The slots start out null: Commit opens a connection on its first use.
  free_.resize(static_cast<size_t>(connections));
}

void SqlWriter::Run(Job job) {
  Pending mine;
  mine.job = &job;
  Wait(mine);
}

SqlRow SqlWriter::Run(const Together& kind, const Params& params) {
  Pending mine;
  mine.kind = &kind;
  mine.params = &params;
  Wait(mine);
  return std::move(mine.row);
}

size_t SqlWriter::Waiting() {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void SqlWriter::Wait(Pending& mine) {
  std::unique_lock lock(mutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    // The queue can be empty while this job is unfinished, when another thread has it in its
    // batch.
    if (free_.empty() || queue_.empty()) {
      mine.wake.wait(lock);
      continue;
    }
    std::unique_ptr<SqlConnection> connection = std::move(free_.back());
    free_.pop_back();
    std::vector<Pending*> batch;
    // Oldest first, so the leader's own job may not fit: it then goes round the loop again.
    while (!queue_.empty() && batch.size() < batchLimit_) {
      batch.push_back(queue_.front());
      queue_.pop_front();
    }
    lock.unlock();
    Commit(connection, batch);
    lock.lock();
    free_.push_back(std::move(connection));
    // Each waiter is woken alone: its job is on disk, or it leads the next group.
    for (Pending* p : batch) {
      // Set under the lock, because a waiter that sees it returns and its Pending is gone.
      p->done = true;
      p->wake.notify_one();
    }
    if (!queue_.empty()) queue_.front()->wake.notify_one();
  }
  lock.unlock();
  if (mine.error) std::rethrow_exception(mine.error);
}

// The plain jobs one by one, then the jobs of each kind in one call.
void SqlWriter::RunJobs(SqlConnection& c, const std::vector<Pending*>& batch) {
  std::vector<const Together*> kinds;
  for (Pending* p : batch) {
    if (p->job) {
      (*p->job)(c);
    } else if (std::find(kinds.begin(), kinds.end(), p->kind) == kinds.end()) {
      kinds.push_back(p->kind);
    }
  }
  for (const Together* kind : kinds) {
    std::vector<Pending*> group;
    std::vector<const Params*> params;
    for (Pending* p : batch) {
      if (p->kind != kind) continue;
      group.push_back(p);
      params.push_back(p->params);
    }
    std::vector<SqlRow> rows = kind->run(c, params);
    if (rows.size() != group.size()) throw StoreError("a group of jobs lost some of their rows");
    for (size_t i = 0; i < group.size(); ++i) group[i]->row = std::move(rows[i]);
  }
}

// A broken connection is replaced before the next transaction, and a batch
// that broke it is run once more on the new one: a lost connection is not
// the jobs' fault.
void SqlWriter::Commit(std::unique_ptr<SqlConnection>& connection,
                       const std::vector<Pending*>& batch, bool again) {
  try {
    if (!connection || !connection->Usable()) connection = connect_();
    SqlConnection& c = *connection;
    const Together* kind = batch.front()->kind;
    const bool oneStatement =
        kind && kind->oneStatement &&
        std::all_of(batch.begin(), batch.end(), [&](const Pending* p) { return p->kind == kind; });
    // A single statement is atomic by itself, so it needs no Begin and Commit.
    if (oneStatement) return RunJobs(c, batch);
    try {
      c.Begin();
      RunJobs(c, batch);
      c.Commit();
    } catch (...) {
      c.Rollback();
      throw;
    }
  } catch (...) {
    if (!again && connection && !connection->Usable()) return Commit(connection, batch, true);
    if (batch.size() == 1) {
      batch.front()->error = std::current_exception();
      return;
    }
    // Each job gets its own transaction, so one bad job fails alone: if the second of three is
    // refused, the first and third are still stored.
    for (Pending* p : batch) Commit(connection, {p}, true);
  }
}
