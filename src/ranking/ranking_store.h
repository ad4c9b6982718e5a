#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// One checked entry of the ranking form. The player's identifier is never
// stored as sent: `idKey` is its keyed hash (IdentifierHasher).
struct RankingEntry {
  std::string idKey;
  std::string name;     // UTF-8
  std::string message;  // UTF-8
  int32_t score = 0;
  int64_t enteredAt = 0;  // seconds since 1970, UTC
};

// A row of the ranking: the best entry of one identifier, its best verified
// one when it has one. Verified rows rank above every unverified one.
struct RankedEntry {
  int64_t entryNo = 0;
  std::string name;
  std::string message;
  int32_t score = 0;
  int64_t enteredAt = 0;
  bool verified = false;
  bool traceKept = false;  // the trace that verified it is in the database
};

// The database could not be reached or refused a statement.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the ranking lives. Every call is safe from any thread; several
// processes may share one PostgreSQL database.
class RankingStore {
 public:
  virtual ~RankingStore() = default;

  // The secret of this database that identifiers and addresses are hashed
  // with; made once, on first use, and shared by every process.
  virtual std::string HashKey() = 0;
  // Stores the entry; the identifier's unverified best follows when the entry
  // beats it. Returns the entry's number once it is on disk.
  virtual int64_t AddEntry(const RankingEntry& entry) = 0;
  // The best entry of each identifier, verified ones first, then highest
  // score first (earlier entry first on equal scores), at most `limit` of them.
  virtual std::vector<RankedEntry> Top(int limit) = 0;
  // The score of an entry, or nothing when there is no such entry.
  virtual std::optional<int32_t> EntryScore(int64_t entryNo) = 0;
  // Marks an entry's play as reproduced by `trace`, whose inputs have
  // `traceDigest`, and keeps the digest and the trace: false, with nothing
  // changed, when that trace already proves another entry.
  virtual bool MarkVerified(int64_t entryNo, const std::string& traceDigest,
                            const std::string& trace) = 0;
  // The trace that verified the entry, or nothing.
  virtual std::optional<std::string> Trace(int64_t entryNo) = 0;
  virtual int64_t EntryCount() = 0;
  // False when the database does not answer or refuses a write.
  virtual bool Healthy() = 0;
};

// "sqlite:PATH" (write-ahead logging) or "postgresql://..." / "postgres://...".
// Applies the numbered migrations the database lacks. Throws StoreError.
std::unique_ptr<RankingStore> OpenRankingStore(const std::string& url, int connections);
