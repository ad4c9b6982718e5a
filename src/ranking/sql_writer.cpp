#include "ranking/sql_writer.h"

SqlWriter::SqlWriter(std::function<std::unique_ptr<SqlConnection>()> connect, size_t batchLimit)
    : connect_(std::move(connect)), batchLimit_(batchLimit), thread_([this] { Work(); }) {}

SqlWriter::~SqlWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  thread_.join();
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
    Commit(batch);
  }
}

// A broken connection is replaced before the next transaction.
SqlConnection& SqlWriter::Connection() {
  if (!connection_ || !connection_->Usable()) connection_ = connect_();
  return *connection_;
}

void SqlWriter::Commit(std::deque<Pending>& batch) {
  try {
    SqlConnection& c = Connection();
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
    for (Pending& p : batch) RunAlone(p);
    return;
  }
  for (Pending& p : batch) p.done.set_value();
}

void SqlWriter::RunAlone(Pending& pending) {
  std::deque<Pending> one;
  one.push_back(std::move(pending));
  Commit(one);
}
