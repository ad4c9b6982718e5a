#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ranking/sql_connection.h"

// What differs between the two databases: how to connect, the column type
// of a growing entry number, and how bytes pass as text. A bytes column is
// written CAST($N AS {bytes}) with the parameter from BytesParameter, and read
// back through BytesValue.
struct SqlDialect {
  std::function<std::unique_ptr<SqlConnection>()> connect;
  std::string serialKey;  // e.g. "INTEGER PRIMARY KEY"
  int writers = 1;        // connections that write at once
  bool arrays = false;    // takes arrays as parameters, and INSERT inside WITH
  std::string bytesType = "BLOB";
  // Text parameters of either database end at a zero byte unless bound with
  // their length, which SQLite does and libpq does not.
  bool bytesAsHex = false;

  std::string BytesParameter(const std::string& bytes) const;
  std::string BytesValue(const std::string& field) const;
};

// An array parameter of PostgreSQL in its text form, each item quoted: no
// item's text can end it or read as NULL.
std::string ArrayParameter(const std::vector<std::string>& items);

// "sqlite:PATH" or a PostgreSQL URL ("postgresql://…"); throws StoreError.
SqlDialect DialectOf(const std::string& url);
// "sqlite:PATH": one file, write-ahead logging, waits up to five seconds for the write lock.
SqlDialect SqliteDialect(const std::string& path);
// A libpq connection URL.
SqlDialect PostgresDialect(const std::string& url);
