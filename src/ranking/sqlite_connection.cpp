#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "ranking/ranking_store.h"
#include "ranking/sql_dialect.h"

namespace {

// SQLite lets one writer in at a time and makes the others poll with sleeps.
// Writers of one process queue on this lock instead, so the file's own lock
// is only contended by other processes.
class SqliteConnection : public SqlConnection {
 public:
  SqliteConnection(const std::string& path, std::shared_ptr<std::mutex> writer)
      : writer_(std::move(writer)) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so it relies on being used by one
    // thread at a time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // A failed open can still leave a handle to close. The message belongs to that handle, so it
      // is copied first.
      const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("cannot open " + path + ": " + error);
    }
    sqlite3_busy_timeout(db_, 5000);
    // Every answered entry is on disk: FULL syncs the log at each commit.
    // The log is checkpointed by the commits themselves (every 1000 pages), so
    // it keeps writing over the same blocks of its file: a log left to grow
    // makes every sync a sync of the file system's metadata as well.
    RunScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  }

  ~SqliteConnection() override {
    for (auto& [sql, prepared] : statements_) sqlite3_finalize(prepared.statement);
    sqlite3_close(db_);
  }

  void Begin() override {
    // Held until Commit or Rollback, so a Begin followed by neither would block the other writers
    // of this process.
    writing_ = std::unique_lock(*writer_);
    RunScript("BEGIN IMMEDIATE");
  }
  void Commit() override {
    RunScript("COMMIT");
    writing_ = {};
  }
  void Rollback() override {
    // SQLite may have ended the transaction itself after an error, or BEGIN may have failed, so
    // ROLLBACK is sent only while one is open. The mutex is let go either way.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    writing_ = {};
  }
  void LockSchema() override {}  // BEGIN IMMEDIATE already excludes every other writer
  bool Usable() const override { return true; }

  std::vector<SqlRow> Run(const std::string& sql, const std::vector<std::string>& params) override {
    const Prepared& prepared = Prepare(sql);
    sqlite3_stmt* statement = prepared.statement;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size() && i < prepared.slots.size(); ++i) {
      if (prepared.slots[i] == 0) continue;
      sqlite3_bind_text(statement, prepared.slots[i], params[i].data(),
                        static_cast<int>(params[i].size()), SQLITE_TRANSIENT);
    }
    std::vector<SqlRow> rows;
    for (;;) {
      const int step = sqlite3_step(statement);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) Fail("statement");
      rows.push_back(ReadRow(statement));
    }
    sqlite3_reset(statement);
    return rows;
  }

  void RunScript(const std::string& sql) override {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string text = error ? error : "unknown error";
      sqlite3_free(error);
      throw StoreError("sqlite: " + text);
    }
  }

 private:
  // A statement and the slot of each of its parameters $1, $2, … (0: unused).
  struct Prepared {
    sqlite3_stmt* statement = nullptr;
    std::vector<int> slots;
  };

  const Prepared& Prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    Prepared prepared;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &prepared.statement, nullptr) != SQLITE_OK) {
      Fail("prepare");
    }
    const int count = sqlite3_bind_parameter_count(prepared.statement);
    for (int i = 1; i <= count; ++i) {
      const std::string name = "$" + std::to_string(i);
      prepared.slots.push_back(sqlite3_bind_parameter_index(prepared.statement, name.c_str()));
    }
    return statements_.emplace(sql, prepared).first->second;
  }

  static SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      // Fetched before the length, because this call may convert a number to text and the length
      // must be that of the converted form. A null pointer stands for SQL NULL.
      const auto* text = sqlite3_column_text(statement, c);
      if (text == nullptr) {
        row.emplace_back();
      } else {
        row.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                     static_cast<size_t>(sqlite3_column_bytes(statement, c))));
      }
    }
    return row;
  }

  [[noreturn]] void Fail(const char* what) {
    throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
  }

  std::shared_ptr<std::mutex> writer_;
  std::unique_lock<std::mutex> writing_;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, Prepared> statements_;
};

}  // namespace

SqlDialect SqliteDialect(const std::string& path) {
  // Captured by the factory below, so its connections share it; a second SqliteDialect for the
  // same file would have a mutex of its own.
  auto writer = std::make_shared<std::mutex>();
  return {[path, writer] { return std::make_unique<SqliteConnection>(path, writer); },
          "INTEGER PRIMARY KEY"};
}
