// Group commit on a real SQLite file: jobs queued while a transaction is
// under way are done together, and one refused job fails alone.
#include "ranking/sql_writer.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "ranking/ranking_client.h"
#include "ranking/ranking_store.h"
#include "ranking/sql_dialect.h"

namespace {

// One statement for the whole group, as a group that commits by itself must be.
std::vector<SqlRow> InsertAll(SqlConnection& c, const std::vector<const SqlWriter::Params*>& jobs) {
  std::string sql = "INSERT INTO kept (value) VALUES ";
  std::vector<std::string> values;
  for (const auto* params : jobs) {
    values.push_back(params->at(0));
    sql += (values.size() > 1 ? ", ($" : "($") + std::to_string(values.size()) + ")";
  }
  return c.Run(sql + " RETURNING value", values);
}

std::vector<std::string> Kept(SqlConnection& c) {
  std::vector<std::string> values;
  for (const SqlRow& row : c.Run("SELECT value FROM kept ORDER BY value", {})) {
    values.push_back(row.at(0).value_or("NULL"));
  }
  return values;
}

// Both ways a group is committed: in a transaction, or one statement alone.
class SqlWriterGroups : public ::testing::TestWithParam<bool> {};

TEST_P(SqlWriterGroups, AJobRefusedInAGroupFailsAloneAndTheOthersKeepTheirRows) {
  const SqlDialect dialect = DialectOf(SqliteUrl());
  auto check = dialect.connect();
  check->RunScript("CREATE TABLE kept (value TEXT NOT NULL CHECK (value <> 'bad'))");
  SqlWriter writer(dialect.connect, 1);

  std::mutex mutex;
  std::vector<size_t> groups;
  const SqlWriter::Together kind{
      [&](SqlConnection& c, const std::vector<const SqlWriter::Params*>& jobs) {
        {
          std::lock_guard lock(mutex);
          groups.push_back(jobs.size());
        }
        return InsertAll(c, jobs);
      },
      GetParam()};

  // The first job holds the write connection until every other one waits.
  std::promise<void> release;
  std::promise<void> holding;
  std::thread first([&] {
    writer.Run([&](SqlConnection&) {
      holding.set_value();
      release.get_future().wait();
    });
  });
  holding.get_future().wait();
  const std::vector<std::string> values = {"a", "b", "bad", "c", "d", "e"};
  std::vector<std::future<std::string>> answers;
  for (const std::string& value : values) {
    answers.push_back(std::async(std::launch::async, [&, value] {
      try {
        return writer.Run(kind, {value}).at(0).value_or("NULL");
      } catch (const StoreError&) {
        return std::string("refused");
      }
    }));
  }
  while (writer.Waiting() < values.size()) std::this_thread::yield();
  release.set_value();
  first.join();

  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(answers[i].get(), values[i] == "bad" ? "refused" : values[i]) << values[i];
  }
  EXPECT_EQ(Kept(*check), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // One try of the whole group, then one job at a time.
  std::vector<size_t> tries(1 + values.size(), 1);
  tries.front() = values.size();
  EXPECT_EQ(groups, tries);
}

INSTANTIATE_TEST_SUITE_P(InATransactionOrAlone, SqlWriterGroups, ::testing::Bool());

}  // namespace
