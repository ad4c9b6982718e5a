// Bytes through text parameters: as they are for SQLite, in PostgreSQL's hex
// form for bytea, and a field that is not in that form refused.
#include "ranking/sql_dialect.h"

#include <gtest/gtest.h>

#include "ranking/ranking_store.h"

namespace {

const std::string kBytes(
    "\0\x01\x7f\x80\xff"
    "ab",
    7);

TEST(SqlDialectBytes, PassThroughTextParametersUnchanged) {
  SqlDialect sqlite;
  EXPECT_EQ(sqlite.BytesParameter(kBytes), kBytes);
  EXPECT_EQ(sqlite.BytesValue(kBytes), kBytes);

  SqlDialect postgres;
  postgres.bytesAsHex = true;
  EXPECT_EQ(postgres.BytesParameter(kBytes), "\\x00017f80ff6162");
  EXPECT_EQ(postgres.BytesValue("\\x00017F80ff6162"), kBytes);
  EXPECT_EQ(postgres.BytesValue("\\x"), "");
  for (const char* damaged : {"00017f", "\\x0", "\\x0g", "x0001"}) {
    EXPECT_THROW(postgres.BytesValue(damaged), StoreError) << damaged;
  }
}

}  // namespace
