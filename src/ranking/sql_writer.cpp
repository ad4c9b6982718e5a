#include "ranking/sql_writer.h"

SqlWriter::SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, int threads,
                     size_t batchLimit)
    : connect_(std::move(connect)), batchLimit_(batchLimit) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

SqlWriter::~SqlWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void SqlWriter::Run(Job job) {
  std::future<void> done;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(job), {}});
    done = queue_.back().done.get_future();
  }
  queued_.notify_one();
  done.get();
}

void SqlWriter::Work() {
  std::unique_ptr<SqlConnection> connection;
  for (;;) {
    std::deque<Pending> batch;
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      while (!queue_.empty() && batch.size() < batchLimit_) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    Commit(connection, batch);
  }
}

// A broken connection is replaced before the next transaction.
void SqlWriter::Commit(std::unique_ptr<SqlConnection>& connection, std::deque<Pending>& batch) {
  try {
    if (!connection || !connection->Usable()) connection = connect_();
    SqlConnection& c = *connection;
    try {
      c.Begin();
      for (Pending& p : batch) p.job(c);
      c.Commit();
    } catch (...) {
      c.Rollback();
      throw;
    }
  } catch (...) {
    if (batch.size() == 1) {
      batch.front().done.set_exception(std::current_exception());
      return;
    }
    for (Pending& p : batch) RunAlone(connection, p);
    return;
  }
  for (Pending& p : batch) p.done.set_value();
}

void SqlWriter::RunAlone(std::unique_ptr<SqlConnection>& connection, Pending& pending) {
  std::deque<Pending> one;
  one.push_back(std::move(pending));
  Commit(connection, one);
}
