/*
 * Connections are opened only when needed: a lease takes an idle one or uses up one unit of the
 * unopened count, so idle, leased and unopened together stay at the size given.
 */
#include "ranking/connection_pool.h"

ConnectionPool::ConnectionPool(std::function<std::unique_ptr<SqlConnection>()> connect, int size)
    : connect_(std::move(connect)), unopened_(size) {}

std::unique_ptr<SqlConnection> ConnectionPool::Take() {
  std::unique_lock lock(mutex_);
  freed_.wait(lock, [&] { return !idle_.empty() || unopened_ > 0; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    if (connection->Usable()) return connection;
    // The unusable connection is dropped and its slot counts as unopened again, so the code below
    // opens a replacement without waiting.
    ++unopened_;
  }
  --unopened_;
  lock.unlock();
  try {
    return connect_();
  } catch (...) {
    // A failed connect hands its slot back; otherwise the pool would shrink by one.
    Give(nullptr);
    throw;
  }
}

void ConnectionPool::Give(std::unique_ptr<SqlConnection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (connection) {
      idle_.push_back(std::move(connection));
    } else {
      ++unopened_;
    }
  }
  freed_.notify_one();
}

void ConnectionPool::With(const std::function<void(SqlConnection&)>& body) {
  auto connection = Take();
  try {
    body(*connection);
  } catch (...) {
    connection->Rollback();
    Give(std::move(connection));
    throw;
  }
  Give(std::move(connection));
}
