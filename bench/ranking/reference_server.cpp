// The bench's yardstick: the least a cpp-httplib server storing entries in
// SQLite does. Every request, whatever its path, inserts one row in its own
// transaction (write-ahead log, synchronous=FULL, one prepared statement) and
// is answered "ok"; TCP_NODELAY is on and there are enough threads for every
// connection of the bench.
//   reference_server PORT DATABASE_FILE
#include <httplib.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: reference_server PORT DATABASE_FILE\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[2], &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                   "CREATE TABLE IF NOT EXISTS entries (entry_no INTEGER PRIMARY KEY, body TEXT)",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "reference_server: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO entries (body) VALUES (?1)", -1, &insert, nullptr);
  std::mutex writer;
  const auto store = [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(writer);
      sqlite3_bind_text(insert, 1, req.body.data(), static_cast<int>(req.body.size()),
                        SQLITE_TRANSIENT);
      const bool stored = sqlite3_step(insert) == SQLITE_DONE;
      sqlite3_reset(insert);
      res.status = stored ? 200 : 503;
    }
    res.set_content("ok\n", "text/plain");
  };
  httplib::Server http;
  http.new_task_queue = [] { return new httplib::ThreadPool(128); };
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1000000);
  http.Get(".*", store);
  http.Post(".*", store);
  std::printf("reference_server: listening on http://127.0.0.1:%s/\n", argv[1]);
  std::fflush(stdout);
  return http.listen("127.0.0.1", std::atoi(argv[1])) ? 0 : 1;
}
