#include "ranking/sql_writer.h"

SqlWriter::SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int connections,
                     size_t batchLimit)
    : connect_(std::move(connect)), batchLimit_(batchLimit) {
  free_.resize(static_cast<size_t>(connections));
}

void SqlWriter::Run(Job job) {
  Pending mine{&job, nullptr, false};
  std::unique_lock lock(mutex_);
  queue_.push_back(&mine);
  while (!mine.done) {
    if (free_.empty() || queue_.empty()) {
      settled_.wait(lock);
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
    Commit(connection, batch);
    lock.lock();
    for (Pending* p : batch) p->done = true;
    free_.push_back(std::move(connection));
    settled_.notify_all();
  }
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
