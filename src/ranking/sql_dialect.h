#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ranking/sql_connection.h"

// What differs between the two databases: how to connect, and the column
// type of a growing entry number.
struct SqlDialect {
  std::function<std::unique_ptr<SqlConnection>()> connect;
  std::string serialKey;     // e.g. "INTEGER PRIMARY KEY"
  int writers = 1;           // connections that write at once
  bool writingWith = false;  // takes INSERT inside WITH
};

// "sqlite:PATH": one file, write-ahead logging, waits up to five seconds for the write lock.
SqlDialect SqliteDialect(const std::string& path);
// A libpq connection URL.
SqlDialect PostgresDialect(const std::string& url);
