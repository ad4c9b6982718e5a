#pragma once

#include <optional>
#include <string>
#include <vector>

// One connection to a database, used by one thread at a time. Statements with
// parameters are always prepared (once per connection) and bound; parameters
// are written $1, $2, … in both dialects.
using SqlRow = std::vector<std::optional<std::string>>;

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;

  // A transaction that writes: SQLite takes the write lock at once, so two
  // writers never deadlock upgrading their locks.
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  // Throws StoreError.
  virtual std::vector<SqlRow> Run(const std::string& sql,
                                  const std::vector<std::string>& params) = 0;
  // A fixed text of several statements (a migration); no outside input.
  virtual void RunScript(const std::string& sql) = 0;
  // Inside a transaction: holds off other processes migrating the same database.
  virtual void LockSchema() = 0;
  // False once the connection is known to be broken; the pool then replaces it.
  virtual bool Usable() const = 0;
};
