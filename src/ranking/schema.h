#pragma once

#include <string>
#include <vector>

// The ranking's tables, one numbered step at a time. A database records the
// steps it has taken in schema_migrations; each start applies the missing
// ones in order, all inside one transaction. "{serial_key}" stands for the
// dialect's growing key column. Steps are never edited once released: a
// change is a new step.
struct Migration {
  int version;
  std::string sql;
};

const std::vector<Migration>& RankingMigrations();
