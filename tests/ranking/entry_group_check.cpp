/*
 * Adds several entries in one transaction and checks that the ranking ends as it would one by one,
 * or unchanged if an entry is refused. The store prepares and reads the database, while
 * AddTogether writes through a connection of its own.
 */
#include "ranking/entry_group_check.h"

#include <gtest/gtest.h>

#include <set>

#include "ranking/entry_group.h"
#include "ranking/ranking_store.h"

namespace {

struct Given {
  std::string id;
  std::string name;
  int score;
};

// Runs `group` as the writer runs one group, in a transaction.
std::vector<SqlRow> AddTogether(const std::string& url, const std::vector<Given>& group) {
  const SqlDialect dialect = DialectOf(url);
  std::vector<SqlWriter::Params> params;
  for (const Given& g : group) params.push_back({g.id, g.name, "", std::to_string(g.score), "7"});
  // The jobs point into params, so it must be complete first: growing the vector would move its
  // elements.
  std::vector<const SqlWriter::Params*> jobs;
  for (const auto& p : params) jobs.push_back(&p);
  auto c = dialect.connect();
  c->Begin();
  try {
    std::vector<SqlRow> rows = EntryGroup(dialect).run(*c, jobs);
    c->Commit();
    return rows;
  } catch (...) {
    // Undoes the whole group, then passes the error on so the caller can expect it.
    c->Rollback();
    throw;
  }
}

}  // namespace

void ExpectAGroupEndsAsOneByOne(const std::string& url) {
  auto store = OpenRankingStore(url, 1);
  store->AddEntry({"d", "D", "", 500, 1});
  store->AddEntry({"e", "E", "", 100, 1});
  const int64_t f = store->AddEntry({"f", "F", "", 300, 1});
  ASSERT_TRUE(store->MarkVerified(f, "digest-f", "trace-f"));

  // Quotes, braces, a comma, a backslash and NULL have meaning in SQL or array text, so this name
  // shows whether values are escaped properly.
  const std::string oddName = "\"{a,b}\\ NULL'";
  // For a, 80 beats 50 and the earlier 80 stays, so a2. D keeps 500 against 400, and e1 replaces
  // 100 with 200. F stays with 300 against 9999 because it is verified, and for that also ranks
  // first.
  const std::vector<Given> group = {
      {"a", "a1", 50},  {"b", "b1", 30}, {"a", "a2", 80},   {"d", "d1", 400},   {"a", "a3", 80},
      {"e", "e1", 200}, {"b", "b2", 20}, {"f", "f1", 9999}, {"c", oddName, 10},
  };
  const std::vector<SqlRow> rows = AddTogether(url, group);
  ASSERT_EQ(rows.size(), group.size());
  std::set<int64_t> numbers;
  for (size_t i = 0; i < group.size(); ++i) {
    const int64_t number = std::stoll(rows[i].at(0).value_or("0"));
    EXPECT_GT(number, f);
    numbers.insert(number);
    EXPECT_EQ(store->EntryScore(number), group[i].score) << group[i].name;
  }
  EXPECT_EQ(numbers.size(), group.size());

  std::vector<std::string> ranked;
  for (const RankedEntry& r : store->Top(100)) ranked.push_back(r.name);
  EXPECT_EQ(ranked, (std::vector<std::string>{"F", "D", "e1", "a2", "b1", oddName}));
}

void ExpectABadEntryLeavesNothingOfItsGroup(const std::string& url) {
  auto store = OpenRankingStore(url, 1);
  store->AddEntry({"g", "G", "", 10, 1});
  // The refused score of 10000 stands in the middle, so neither the entry before it nor the one
  // after it may remain.
  EXPECT_THROW(AddTogether(url, {{"h", "h1", 20}, {"i", "i1", 10000}, {"g", "g1", 30}}),
               StoreError);
  EXPECT_EQ(store->EntryCount(), 1);
  ASSERT_EQ(store->Top(10).size(), 1u);
  EXPECT_EQ(store->Top(10).front().name, "G");
}
