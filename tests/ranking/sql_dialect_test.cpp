// Bytes through text parameters: as they are for SQLite, in PostgreSQL's hex
// form for bytea, and a field that is not in that form refused; arrays in
// PostgreSQL's text form.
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

// Every item quoted, so that no text (a quote, a backslash, a brace, a comma,
// "NULL") ends an item or reads as anything else.
TEST(SqlDialectArrays, QuoteEveryItem) {
  EXPECT_EQ(ArrayParameter({}), "{}");
  EXPECT_EQ(ArrayParameter({"", "NULL", "a b", "{x,y}"}), R"({"","NULL","a b","{x,y}"})");
  EXPECT_EQ(ArrayParameter({"say \"hi\"", "back\\slash"}), R"({"say \"hi\"","back\\slash"})");
}

}  // namespace
