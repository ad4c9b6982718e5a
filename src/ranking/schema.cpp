#include "ranking/schema.h"

const std::vector<Migration>& RankingMigrations() {
  static const std::vector<Migration> migrations = {
      {1,
       "CREATE TABLE service_keys (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
       "CREATE TABLE entries ("
       " entry_no {serial_key},"
       " id_key TEXT NOT NULL,"
       " name TEXT NOT NULL,"
       " message TEXT NOT NULL,"
       " score INTEGER NOT NULL CHECK (score BETWEEN 0 AND 9999),"
       " entered_at BIGINT NOT NULL,"
       " verified INTEGER NOT NULL DEFAULT 0);"
       "CREATE INDEX entries_by_id ON entries (id_key);"
       "CREATE TABLE best_scores ("
       " id_key TEXT PRIMARY KEY,"
       " entry_no BIGINT NOT NULL REFERENCES entries (entry_no),"
       " score INTEGER NOT NULL);"
       "CREATE INDEX best_scores_by_rank ON best_scores (score DESC, entry_no);"},
      // Verified rows rank first; a trace proves one entry only; /healthz writes.
      {2,
       "ALTER TABLE best_scores ADD COLUMN verified INTEGER NOT NULL DEFAULT 0;"
       "UPDATE best_scores SET verified ="
       " (SELECT e.verified FROM entries e WHERE e.entry_no = best_scores.entry_no);"
       "DROP INDEX best_scores_by_rank;"
       "CREATE INDEX best_scores_by_rank ON best_scores (verified DESC, score DESC, entry_no);"
       "CREATE TABLE trace_digests ("
       " digest TEXT PRIMARY KEY,"
       " entry_no BIGINT NOT NULL REFERENCES entries (entry_no));"
       "CREATE TABLE service_health (name TEXT PRIMARY KEY, checked_at BIGINT NOT NULL);"},
      // No query looks entries up by identifier (best_scores does), and every
      // entry paid for the index with a page of its own in each commit.
      {3, "DROP INDEX entries_by_id;"},
      // The trace that verified an entry, kept with the ranking itself, so
      // that every database serves it.
      {4,
       "CREATE TABLE entry_traces ("
       " entry_no BIGINT PRIMARY KEY REFERENCES entries (entry_no),"
       " trace {bytes} NOT NULL);"},
  };
  return migrations;
}
