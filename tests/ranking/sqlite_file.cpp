/*
 * Looks into the service's database file directly, over a short read-only connection per query, so
 * a test can check stored rows without asking the service.
 */
#include "ranking/sqlite_file.h"

#include <sqlite3.h>

#include <functional>

namespace {

// Runs `sql` on a read-only connection, handing each row to `row`.
void EachRow(const std::string& url, const std::string& sql,
             const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3* db = nullptr;
  // substr(7) drops "sqlite:", so "sqlite:/tmp/a.db" opens /tmp/a.db.
  if (sqlite3_open_v2(url.substr(7).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    }
    sqlite3_finalize(statement);
  }
  // A failed open can still hand back a connection, which has to be closed too.
  sqlite3_close(db);
}

}  // namespace

int64_t CountRows(const std::string& url, const std::string& table) {
  // Stays -1 when the open or the prepare fails, so a missing table differs from an empty one,
  // which gives 0.
  int64_t count = -1;
  EachRow(url, "SELECT COUNT(*) FROM " + table,
          [&](sqlite3_stmt* s) { count = sqlite3_column_int64(s, 0); });
  return count;
}

std::multiset<std::string> StoredTraceKinds(const std::string& url) {
  std::multiset<std::string> kinds;
  EachRow(url, "SELECT typeof(trace), length(trace) FROM entry_traces", [&](sqlite3_stmt* s) {
    kinds.emplace(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) + std::string(" ") +
                  std::to_string(sqlite3_column_int64(s, 1)));
  });
  return kinds;
}
