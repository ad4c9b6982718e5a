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

using Call = std::function<std::string()>;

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

// Both ways a group is committed: in a transaction, or one statement alone.
class SqlWriterGroups : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    check_ = dialect_.connect();
    check_->RunScript("CREATE TABLE kept (value TEXT NOT NULL CHECK (value <> 'bad'))");
  }

  std::vector<std::string> Kept() {
    std::vector<std::string> values;
    for (const SqlRow& row : check_->Run("SELECT value FROM kept ORDER BY value", {})) {
      values.push_back(row.at(0).value_or("NULL"));
    }
    return values;
  }

  // A job that adds `value` with the others of its group; "refused" when it fails.
  Call Grouped(const std::string& value) {
    return [this, value] {
      try {
        return writer_.Run(kind_, {value}).at(0).value_or("NULL");
      } catch (const StoreError&) {
        return std::string("refused");
      }
    };
  }

  // Runs every call at once while a first job holds the write connection, so
  // that they all wait for the same next transaction; their answers in order.
  std::vector<std::string> AllQueued(const std::vector<Call>& calls) {
    std::promise<void> release, holding;
    std::thread first([&] {
      writer_.Run([&](SqlConnection&) {
        holding.set_value();
        release.get_future().wait();
      });
    });
    holding.get_future().wait();
    std::vector<std::future<std::string>> answers;
    for (const Call& call : calls) answers.push_back(std::async(std::launch::async, call));
    while (writer_.Waiting() < calls.size()) std::this_thread::yield();
    release.set_value();
    first.join();
    std::vector<std::string> got;
    for (auto& answer : answers) got.push_back(answer.get());
    return got;
  }

  const SqlDialect dialect_ = DialectOf(SqliteUrl());
  std::unique_ptr<SqlConnection> check_;
  SqlWriter writer_{dialect_.connect, 1};
  std::mutex mutex_;
  std::vector<size_t> groups_;  // the size of each call of the kind
  const SqlWriter::Together kind_{
      [this](SqlConnection& c, const std::vector<const SqlWriter::Params*>& jobs) {
        {
          std::lock_guard lock(mutex_);
          groups_.push_back(jobs.size());
        }
        return InsertAll(c, jobs);
      },
      GetParam()};
};

TEST_P(SqlWriterGroups, AJobRefusedInAGroupFailsAloneAndTheOthersKeepTheirRows) {
  const std::vector<std::string> values = {"a", "b", "bad", "c", "d", "e"};
  std::vector<Call> calls;
  for (const std::string& value : values) calls.push_back(Grouped(value));
  const std::vector<std::string> answers = AllQueued(calls);

  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(answers[i], values[i] == "bad" ? "refused" : values[i]) << values[i];
  }
  EXPECT_EQ(Kept(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // One try of the whole group, then one job at a time.
  std::vector<size_t> tries(1 + values.size(), 1);
  tries.front() = values.size();
  EXPECT_EQ(groups_, tries);
}

// Queued with another job, a group is part of that job's transaction: when
// the group fails, the other job is rolled back with it and kept once.
TEST_P(SqlWriterGroups, AGroupSharesTheTransactionOfOtherJobs) {
  const Call plain = [this] {
    writer_.Run([](SqlConnection& c) { c.Run("INSERT INTO kept (value) VALUES ('plain')", {}); });
    return std::string("taken");
  };
  EXPECT_EQ(AllQueued({Grouped("x"), plain, Grouped("bad")}),
            (std::vector<std::string>{"x", "taken", "refused"}));
  EXPECT_EQ(Kept(), (std::vector<std::string>{"plain", "x"}));
  EXPECT_EQ(groups_, (std::vector<size_t>{2, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(InATransactionOrAlone, SqlWriterGroups, ::testing::Bool());

}  // namespace
