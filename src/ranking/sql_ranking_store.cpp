/*
 * Keeps the ranking in SQLite or PostgreSQL through one set of statements, with the dialect
 * filling in what differs. OpenRankingStore picks the dialect from the URL, and the store's
 * constructor brings the tables up to date before a caller can use it. Reads borrow a connection
 * from pool_; entries, verifications and the health check go through writer_, which may commit
 * several callers' jobs together. Results leave the lambdas through captured locals, as the jobs
 * themselves return nothing.
 */
#include <openssl/rand.h>

#include <ctime>
#include <mutex>

#include "ranking/connection_pool.h"
#include "ranking/entry_group.h"
#include "ranking/keyed_hash.h"
#include "ranking/ranking_store.h"
#include "ranking/schema.h"
#include "ranking/sql_dialect.h"
#include "ranking/sql_writer.h"

namespace {

const std::string kHashKeyName = "identifier_hash_key";

// A NULL column reads as 0; text that is not a number makes std::stoll throw, and not a
// StoreError.
int64_t Number(const std::optional<std::string>& text) {
  return text ? std::stoll(*text) : 0;
}

std::string RandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1) throw StoreError("no random numbers for the hash key");
  return HexText(buffer.data(), buffer.size());
}

// The search resumes at the start of the inserted text, so `by` must not contain the marker, or
// the loop would not end.
std::string Replaced(std::string sql, const std::string& marker, const std::string& by) {
  for (size_t at = sql.find(marker); at != std::string::npos; at = sql.find(marker, at)) {
    sql.replace(at, marker.size(), by);
  }
  return sql;
}

// The dialect's column types in a statement.
std::string InDialect(const std::string& sql, const SqlDialect& dialect) {
  return Replaced(Replaced(sql, "{serial_key}", dialect.serialKey), "{bytes}", dialect.bytesType);
}

void Migrate(SqlConnection& c, const SqlDialect& dialect) {
  c.Begin();
  // Taken before the version is read: otherwise two processes starting together could read the
  // same version and both run the same step.
  c.LockSchema();
  c.RunScript("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
  const auto rows = c.Run("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
  const int64_t current = Number(rows.at(0).at(0));
  for (const Migration& step : RankingMigrations()) {
    // An empty table reads as version 0 and takes each step; a database at version 2 takes only 3
    // and 4. This relies on the list being in rising order.
    if (step.version <= current) continue;
    c.RunScript(InDialect(step.sql, dialect));
    c.Run("INSERT INTO schema_migrations (version) VALUES ($1)", {std::to_string(step.version)});
  }
  // Each start draws a new key, but the conflict clause keeps the one stored first. Replacing it
  // would change the hash of every identifier, and players would no longer match their stored
  // rows.
  c.Run("INSERT INTO service_keys (name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
        {kHashKeyName, RandomHex(32)});
  c.Commit();
}

class SqlRankingStore : public RankingStore {
 public:
  SqlRankingStore(const SqlDialect& dialect, int connections)
      : pool_(dialect.connect, connections),
        writer_(dialect.connect, dialect.writers),
        addEntries_(EntryGroup(dialect)),
        dialect_(dialect),
        keepTrace_(
            InDialect("INSERT INTO entry_traces (entry_no, trace) VALUES ($1, CAST($2 AS {bytes}))"
                      " ON CONFLICT (entry_no) DO NOTHING",
                      dialect)) {
    // SqlWriter's constructor opens no connection, so the writer first connects after the tables
    // are there.
    pool_.With([&](SqlConnection& c) { Migrate(c, dialect); });
  }

  std::string HashKey() override {
    std::string key;
    pool_.With([&](SqlConnection& c) {
      const auto rows = c.Run("SELECT value FROM service_keys WHERE name = $1", {kHashKeyName});
      if (rows.empty() || !rows[0][0]) throw StoreError("the hash key is missing");
      key = *rows[0][0];
    });
    return key;
  }

  int64_t AddEntry(const RankingEntry& e) override {
    // Returns once the group holding this entry has been written; an error of this entry's own job
    // is thrown here. The values go in the order the group's statement takes them.
    return Number(writer_
                      .Run(addEntries_, {e.idKey, e.name, e.message, std::to_string(e.score),
                                         std::to_string(e.enteredAt)})
                      .at(0));
  }

  std::vector<RankedEntry> Top(int limit) override {
    std::vector<RankedEntry> top;
    pool_.With([&](SqlConnection& c) {
      // best_scores has one row per identifier, so the join gives each player once, and the sort
      // follows the index best_scores_by_rank. The CASE yields 1 or 0 because Number cannot read
      // PostgreSQL's boolean text "t" or "f".
      const auto rows = c.Run(
          "SELECT e.entry_no, e.name, e.message, e.score, e.entered_at, e.verified,"
          " CASE WHEN EXISTS (SELECT 1 FROM entry_traces t WHERE t.entry_no = e.entry_no)"
          " THEN 1 ELSE 0 END"
          " FROM best_scores b JOIN entries e ON e.entry_no = b.entry_no"
          " ORDER BY b.verified DESC, b.score DESC, b.entry_no ASC LIMIT CAST($1 AS INTEGER)",
          {std::to_string(limit)});
      for (const SqlRow& r : rows) {
        top.push_back({Number(r.at(0)), r.at(1).value_or(""), r.at(2).value_or(""),
                       static_cast<int32_t>(Number(r.at(3))), Number(r.at(4)), Number(r.at(5)) != 0,
                       Number(r.at(6)) != 0});
      }
    });
    return top;
  }

  std::optional<int32_t> EntryScore(int64_t entryNo) override {
    std::optional<int32_t> score;
    pool_.With([&](SqlConnection& c) {
      const auto rows =
          c.Run("SELECT score FROM entries WHERE entry_no = $1", {std::to_string(entryNo)});
      if (!rows.empty()) score = static_cast<int32_t>(Number(rows[0].at(0)));
    });
    return score;
  }

  bool MarkVerified(int64_t entryNo, const std::string& traceDigest,
                    const std::string& trace) override {
    const std::string entry = std::to_string(entryNo);
    bool taken = false;
    // SqlWriter may run this job again after a failed transaction, so it sets `taken` afresh each
    // time and does nothing outside the database.
    writer_.Run([&](SqlConnection& c) {
      c.Run(
          "INSERT INTO trace_digests (digest, entry_no) VALUES ($1, $2)"
          " ON CONFLICT (digest) DO NOTHING",
          {traceDigest, entry});
      // Reading the owner back tells a new digest from an old one. If entry 5 holds the digest, a
      // call for entry 7 reads 5 and stops with false; a repeated call for entry 5 gets true
      // again.
      const auto owner =
          c.Run("SELECT entry_no FROM trace_digests WHERE digest = $1", {traceDigest});
      taken = !owner.empty() && Number(owner[0].at(0)) == entryNo;
      if (!taken) return;
      c.Run("UPDATE entries SET verified = 1 WHERE entry_no = $1", {entry});
      // An entry verified a second time by a different trace keeps its first one, through the
      // statement's DO NOTHING.
      c.Run(keepTrace_, {entry, dialect_.BytesParameter(trace)});
      // A verified entry replaces an unverified best even with a lower score: 300 verified takes
      // the place of 900 unverified. Against a verified best of 500 it changes nothing, and an
      // equal score leaves the earlier row.
      c.Run(
          "INSERT INTO best_scores (id_key, entry_no, score, verified)"
          " SELECT id_key, entry_no, score, 1 FROM entries WHERE entry_no = $1"
          " ON CONFLICT (id_key) DO UPDATE SET entry_no = excluded.entry_no,"
          " score = excluded.score, verified = 1"
          " WHERE best_scores.verified = 0 OR excluded.score > best_scores.score",
          {entry});
    });
    return taken;
  }

  std::optional<std::string> Trace(int64_t entryNo) override {
    std::optional<std::string> trace;
    pool_.With([&](SqlConnection& c) {
      const auto rows =
          c.Run("SELECT trace FROM entry_traces WHERE entry_no = $1", {std::to_string(entryNo)});
      if (!rows.empty() && rows[0].at(0)) trace = dialect_.BytesValue(*rows[0][0]);
    });
    return trace;
  }

  int64_t EntryCount() override {
    int64_t count = 0;
    pool_.With([&](SqlConnection& c) {
      count = Number(c.Run("SELECT COUNT(*) FROM entries", {}).at(0).at(0));
    });
    return count;
  }

  // A real write: a database that still answers reads but cannot take an
  // entry (a full disk, a read-only file) is not healthy.
  bool Healthy() override {
    try {
      // The fixed name keeps the table at one row, however often this runs. The job waits in the
      // same queue as new entries, so a slow writer delays the answer.
      writer_.Run([](SqlConnection& c) {
        c.Run(
            "INSERT INTO service_health (name, checked_at) VALUES ('service', $1)"
            " ON CONFLICT (name) DO UPDATE SET checked_at = excluded.checked_at",
            {std::to_string(std::time(nullptr))});
      });
      return true;
    } catch (const StoreError&) {
      return false;
    }
  }

 private:
  ConnectionPool pool_;
  SqlWriter writer_;
  // SqlWriter groups jobs by the address of this object, so AddEntry must pass this one member; a
  // copy made for each call would leave every entry in a group of its own.
  const SqlWriter::Together addEntries_;
  const SqlDialect dialect_;
  const std::string keepTrace_;
};

}  // namespace

std::unique_ptr<RankingStore> OpenRankingStore(const std::string& url, int connections) {
  return std::make_unique<SqlRankingStore>(DialectOf(url), connections);
}
