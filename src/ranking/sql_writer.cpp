#include "ranking/sql_writer.h"

#include <algorithm>

SqlWriter::SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int connections,
                     size_t batchLimit)
    : connect_(std::move(connect)), batchLimit_(batchLimit) {
  free_.resize(static_cast<size_t>(connections));
}

void SqlWriter::Run(Job job, const std::string& lockOrder) {
  Pending mine{&job, &lockOrder, nullptr, false, {}};
  std::unique_lock lock(mutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    if (free_.empty() || queue_.empty()) {
      mine.wake.wait(lock);
      continue;
    }
    std::unique_ptr<SqlConnection> connection = std::move(free_.back());
    free_.pop_back();
    std::vector<Pending*> batch;
    while (!queue_.empty() && batch.size() < batchLimit_) {
      batch.push_back(queue_.front());
      queue_.pop_front();
    }
    lock.unlock();
    std::stable_sort(batch.begin(), batch.end(), [](const Pending* a, const Pending* b) {
      return *a->lockOrder < *b->lockOrder;
    });
    Commit(connection, batch);
    lock.lock();
    free_.push_back(std::move(connection));
    // Each waiter is woken alone: its job is on disk, or it leads the next group.
    for (Pending* p : batch) {
      p->done = true;
      p->wake.notify_one();
    }
    if (!queue_.empty()) queue_.front()->wake.notify_one();
  }
  lock.unlock();
  if (mine.error) std::rethrow_exception(mine.error);
}

// A broken connection is replaced before the next transaction.
void SqlWriter::Commit(std::unique_ptr<SqlConnection>& connection,
                       const std::vector<Pending*>& batch) {
  try {
    if (!connection || !connection->Usable()) connection = connect_();
    SqlConnection& c = *connection;
    try {
      c.Begin();
      for (Pending* p : batch) (*p->job)(c);
      c.Commit();
    } catch (...) {
      c.Rollback();
      throw;
    }
  } catch (...) {
    if (batch.size() == 1) {
      batch.front()->error = std::current_exception();
      return;
    }
    for (Pending* p : batch) Commit(connection, {p});
  }
}
