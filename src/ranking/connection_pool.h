#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ranking/sql_connection.h"

// A fixed number of connections shared by the request threads; a thread
// waits for a free one. A broken connection is replaced on its next lease.
class ConnectionPool {
 public:
  ConnectionPool(std::function<std::unique_ptr<SqlConnection>()> connect, int size);

  // Runs `body` with a connection of its own; exceptions pass through after
  // the connection is given back (rolled back if a transaction was open).
  void With(const std::function<void(SqlConnection&)>& body);

 private:
  std::unique_ptr<SqlConnection> Take();
  void Give(std::unique_ptr<SqlConnection> connection);

  std::function<std::unique_ptr<SqlConnection>()> connect_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  int unopened_;
};
