#include "ranking/entry_group.h"

namespace {

using Params = SqlWriter::Params;

const std::string kInsertEntry =
    "INSERT INTO entries (id_key, name, message, score, entered_at)"
    " VALUES ($1, $2, $3, $4, $5) RETURNING entry_no";
// The conflict clause settles two entries of one identifier racing each
// other; an unverified entry never displaces a verified best.
const std::string kRaiseBest =
    "INSERT INTO best_scores (id_key, entry_no, score) VALUES ($1, $2, $3)"
    " ON CONFLICT (id_key) DO UPDATE SET entry_no = excluded.entry_no,"
    " score = excluded.score"
    " WHERE best_scores.verified = 0 AND excluded.score > best_scores.score";

std::vector<SqlRow> OneByOne(SqlConnection& c, const std::vector<const Params*>& group) {
  std::vector<SqlRow> rows;
  for (const Params* values : group) {
    SqlRow row = c.Run(kInsertEntry, *values).at(0);
    c.Run(kRaiseBest, {values->at(0), row.at(0).value_or(""), values->at(3)});
    rows.push_back(std::move(row));
  }
  return rows;
}

// The numbers are drawn before the rows go in, so that each entry learns its
// own. One row of best_scores per identifier (a statement may not change a
// row twice), taken in the order of the identifiers, so that two groups
// committing at once never wait on each other's rows.
const std::string kInsertGroup =
    "WITH given AS (SELECT nextval(pg_get_serial_sequence('entries', 'entry_no')) AS entry_no,"
    " g.* FROM unnest(CAST($1 AS TEXT[]), CAST($2 AS TEXT[]), CAST($3 AS TEXT[]),"
    " CAST($4 AS INTEGER[]), CAST($5 AS BIGINT[])) WITH ORDINALITY"
    " AS g(id_key, name, message, score, entered_at, n)),"
    " e AS (INSERT INTO entries (entry_no, id_key, name, message, score, entered_at)"
    " OVERRIDING SYSTEM VALUE"
    " SELECT entry_no, id_key, name, message, score, entered_at FROM given),"
    " b AS (INSERT INTO best_scores (id_key, entry_no, score)"
    " SELECT DISTINCT ON (id_key) id_key, entry_no, score FROM given"
    " ORDER BY id_key, score DESC, entry_no"
    " ON CONFLICT (id_key) DO UPDATE SET entry_no = excluded.entry_no,"
    " score = excluded.score"
    " WHERE best_scores.verified = 0 AND excluded.score > best_scores.score)"
    " SELECT entry_no FROM given ORDER BY n";

std::vector<SqlRow> AtOnce(SqlConnection& c, const std::vector<const Params*>& group) {
  constexpr size_t kColumns = 5;
  std::vector<std::string> columns;
  for (size_t column = 0; column < kColumns; ++column) {
    std::vector<std::string> items;
    for (const Params* values : group) items.push_back(values->at(column));
    columns.push_back(ArrayParameter(items));
  }
  return c.Run(kInsertGroup, columns);
}

}  // namespace

SqlWriter::Together EntryGroup(const SqlDialect& dialect) {
  if (dialect.arrays) return {AtOnce, true};
  return {OneByOne, false};
}
