/*
 * Runs the ranking service and its store against a real PostgreSQL server, mostly with several
 * processes or threads sharing one database. Each test makes a database under its own name, starts
 * services on it, talks to them over HTTP and often looks into the tables directly. The server's
 * URL comes from the environment; without it FreshDatabase returns an empty string, which most
 * tests check first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <pqxx/pqxx>
#include <regex>
#include <set>
#include <thread>

#include "ranking/answered_entries.h"
#include "ranking/entry_group_check.h"
#include "ranking/ranking_client.h"
#include "ranking/ranking_store.h"
#include "ranking/schema.h"
#include "ranking/service_process.h"
#include "ranking/trace_links_check.h"

namespace {

// A database of its own for each test, in the cluster the wrapper made.
std::string FreshDatabase(const std::string& name) {
  const char* server = std::getenv("TESSARA_TEST_POSTGRES_URL");
  if (!server) return "";
  pqxx::connection admin(server);
  // PostgreSQL refuses to create or drop a database inside a transaction block, so these
  // statements run without one.
  pqxx::nontransaction run(admin);
  run.exec("DROP DATABASE IF EXISTS " + name);
  run.exec("CREATE DATABASE " + name);
  const std::string url = server;
  // Swaps only the database name and keeps the host and options. It relies on the server URL
  // naming the database postgres, followed by a question mark.
  return std::regex_replace(url, std::regex("/postgres\\?"), "/" + name + "?");
}

// The tests post everything from one address and reuse identifiers, which lower limits could
// refuse.
const std::vector<std::string> kHighLimits = {"--posts-per-address", "100000",
                                              "--posts-per-identifier", "100000"};

TEST(PostgresService, SeveralProcessesStartingAtOnceMigrateOnce) {
  const std::string url = FreshDatabase("tessara_migrate");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  std::vector<std::unique_ptr<ServiceProcess>> services(3);
  std::vector<std::thread> starts;
  // Each thread fills its own slot of a vector that already has its full size, so no lock is
  // needed.
  for (auto& s : services) starts.emplace_back([&] { s = std::make_unique<ServiceProcess>(url); });
  for (auto& start : starts) start.join();
  for (auto& s : services) ASSERT_GT(s->port(), 0) << s->Log();
  pqxx::connection check(url);
  pqxx::nontransaction run(check);
  // A migration run twice would leave too many rows here, and each process making its own key
  // would leave more than one below.
  EXPECT_EQ(run.exec("SELECT COUNT(*) FROM schema_migrations")[0][0].as<size_t>(),
            RankingMigrations().size());
  EXPECT_EQ(run.exec("SELECT COUNT(*) FROM service_keys")[0][0].as<int>(), 1);
  for (auto& s : services) EXPECT_EQ(s->Stop(), 0);
}

TEST(PostgresService, TwoProcessesTakeConcurrentEntriesEachOnce) {
  const std::string url = FreshDatabase("tessara_shared");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ServiceProcess first(url, kHighLimits), second(url, kHighLimits);
  ASSERT_GT(first.port(), 0) << first.Log();
  ASSERT_GT(second.port(), 0) << second.Log();

  // 8 threads with 30 posts each make 240 entries for 12 identifiers. Thirty posts in a row take
  // every thread through all 12, so both processes keep writing the same identifiers at once.
  constexpr int kThreads = 8, kIds = 12, kPostsPerThread = 30;
  std::mutex mutex;
  std::map<std::string, int> bestOf;
  std::vector<std::string> entryNos;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Odd threads post to the first process, even ones to the second.
      httplib::Client client("127.0.0.1", (t % 2 ? first : second).port());
      for (int i = 0; i < kPostsPerThread; ++i) {
        const std::string id = "shared-" + std::to_string((t * 7 + i) % kIds);
        // Thread 1 at post 2 sends 1 + 131 + 34 = 166; the largest score is 1 + 917 + 493 = 1411.
        const int score = 1 + (t * 131 + i * 17) % 9999;
        const auto res = PostScore(client, PageEntry(score, id, id));
        // A failed assertion leaves only this thread's function; the entry count below then shows
        // the missing posts.
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(res->body, match, std::regex("登録番号 ([0-9]+) で")));
        std::lock_guard lock(mutex);
        entryNos.push_back(match[1]);
        // A new identifier starts at 0 in the map, below any score sent.
        bestOf[id] = std::max(bestOf[id], score);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  // The set drops duplicates, so equal sizes mean that no entry number was given out twice, even
  // by different processes.
  EXPECT_EQ(std::set<std::string>(entryNos.begin(), entryNos.end()).size(), entryNos.size());
  EXPECT_EQ(OpenRankingStore(url, 1)->EntryCount(), kThreads * kPostsPerThread);
  for (ServiceProcess* service : {&first, &second}) {
    httplib::Client client("127.0.0.1", service->port());
    const std::string ranking = client.Get("/api/ranking")->body;
    for (const auto& [id, best] : bestOf) {
      EXPECT_NE(ranking.find("\"name\":\"" + id +
                             "\",\"message\":\"\",\"score\":" + std::to_string(best) + ","),
                std::string::npos)
          << id << " " << best;
    }
    // One brace opens the whole answer and one opens each row, so 13 means a single row for each
    // identifier.
    EXPECT_EQ(std::count(ranking.begin(), ranking.end(), '{'), 1 + kIds);
  }
}

TEST(PostgresService, ATraceSentToOneProcessIsVerifiedForAll) {
  const std::string url = FreshDatabase("tessara_trace");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ServiceProcess first(url), second(url);
  ASSERT_GT(first.port(), 0);
  ASSERT_GT(second.port(), 0);
  httplib::Client one("127.0.0.1", first.port()), two("127.0.0.1", second.port());
  const GamePlay& play = PlainPlay();
  const auto taken = PostScore(one, PageEntry(play.score, "pg-trace", "ぴーじー"));
  ASSERT_EQ(taken->status, 200);
  // The database is new, so its first entry has number 1. The entry went in through one process,
  // its trace goes to the other, and the result is read from the first.
  EXPECT_EQ(PostTrace(two, "1", play.trace)->status, 200);
  EXPECT_NE(one.Get("/api/ranking")->body.find("\"verified\":true"), std::string::npos);
}

TEST(PostgresService, ATraceProvesOneEntryWhicheverProcessItReaches) {
  const std::string url = FreshDatabase("tessara_reuse");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ServiceProcess first(url), second(url);
  ASSERT_GT(first.port(), 0);
  ASSERT_GT(second.port(), 0);
  httplib::Client one("127.0.0.1", first.port()), two("127.0.0.1", second.port());
  const GamePlay& plain = PlainPlay();
  // Entries a and b claim the same score, so the same trace would fit both; only the order in
  // which it arrives decides.
  const std::string a = EntryNoOf(PostScore(one, PageEntry(plain.score, "pg-a", "えー"))->body);
  const std::string b = EntryNoOf(PostScore(two, PageEntry(plain.score, "pg-b", "びー"))->body);
  const std::string c = EntryNoOf(PostScore(two, PageEntry(257, "pg-c", "しー"))->body);
  EXPECT_EQ(PostTrace(one, a, plain.trace)->status, 200);
  // The second process answers 409 because the trace was already used for a through the first, so
  // the record of used traces has to be shared.
  EXPECT_EQ(PostTrace(two, b, plain.trace)->status, 409);
  EXPECT_EQ(PostTrace(one, c, ClearingPlay().trace)->status, 422);
  const std::string ranking = two.Get("/api/ranking")->body;
  EXPECT_NE(RankingRow(ranking, "えー").find("\"verified\":true"), std::string::npos);
  EXPECT_NE(RankingRow(ranking, "びー").find("\"verified\":false"), std::string::npos);
  EXPECT_NE(RankingRow(ranking, "しー").find("\"verified\":false"), std::string::npos);
  EXPECT_LT(ranking.find("えー"), ranking.find("しー"));  // verified first, whatever the score
}

// No folder of the service's holds it: the database alone keeps the trace.
TEST(PostgresService, AVerifiedEntrysTraceIsKeptInTheDatabaseAndLinked) {
  const std::string url = FreshDatabase("tessara_traces");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ServiceProcess service(url, {"--web-dir", WebFolder()});
  ASSERT_GT(service.port(), 0) << service.Log();
  ExpectOnlyAVerifiedEntryLinksItsTrace(service.port());
  pqxx::connection check(url);
  pqxx::nontransaction run(check);
  const pqxx::result kept = run.exec("SELECT octet_length(trace) FROM entry_traces");
  ASSERT_EQ(kept.size(), 1u);
  // The length is taken by the server from the stored bytes, so this reads what was really kept.
  EXPECT_EQ(kept[0][0].as<int>(), 10000);
}

TEST(PostgresService, HealthzReportsADatabaseThatRefusesWrites) {
  const std::string url = FreshDatabase("tessara_health");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ServiceProcess service(url);
  ASSERT_GT(service.port(), 0);
  httplib::Client client("127.0.0.1", service.port());
  EXPECT_EQ(client.Get("/healthz")->status, 200);
  {
    pqxx::connection admin(url);
    pqxx::nontransaction run(admin);
    // The trigger makes each row update of service_health fail, while reading and the other tables
    // go on as before.
    run.exec(
        "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'could not extend file: No space left on device'; END $$");
    run.exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON service_health"
        " FOR EACH ROW EXECUTE FUNCTION refuse()");
  }
  // The ranking only has to read and still answers. The health check has to write, so it alone
  // turns to 503.
  EXPECT_EQ(client.Get("/api/ranking")->status, 200);
  EXPECT_EQ(client.Get("/healthz")->status, 503);
}

TEST(PostgresServiceStop, NoAnsweredEntryIsLostBySigtermOrKill) {
  int made = 0;
  ExpectNoAnsweredEntryIsLostBySigtermOrKill(
      [&] { return FreshDatabase("tessara_kept_" + std::to_string(++made)); });
}

TEST(PostgresEntryGroups, EndAsOneByOne) {
  const std::string url = FreshDatabase("tessara_group");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ExpectAGroupEndsAsOneByOne(url);
}

TEST(PostgresEntryGroups, ABadEntryLeavesNothingOfItsGroup) {
  const std::string url = FreshDatabase("tessara_bad_group");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  ExpectABadEntryLeavesNothingOfItsGroup(url);
}

// The server ends the store's connections (a restart, an administrator):
// entries sent then are taken on new ones, each once.
TEST(PostgresEntryGroups, EntriesSentOverLostConnectionsAreTakenOnNewOnes) {
  const std::string url = FreshDatabase("tessara_lost");
  ASSERT_FALSE(url.empty()) << "run through with_postgres.sh";
  auto store = OpenRankingStore(url, 1);
  // Makes the store use its connection before the server ends it.
  store->AddEntry({"before", "before", "", 1, 1});
  pqxx::connection admin(url);
  pqxx::nontransaction run(admin);
  // Ends the connections to this database except the admin's own, which still has to run the
  // counts at the end.
  run.exec(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
      " WHERE datname = current_database() AND pid <> pg_backend_pid()");

  constexpr int kPosters = 12;
  std::vector<std::thread> posters;
  std::mutex mutex;
  std::set<int64_t> numbers;
  for (int t = 0; t < kPosters; ++t) {
    posters.emplace_back([&, t] {
      const std::string id = "after-" + std::to_string(t);
      try {
        // The posters start together, so several entries can meet the lost connection at once.
        const int64_t number = store->AddEntry({id, id, "", 10 + t, 1});
        std::lock_guard lock(mutex);
        numbers.insert(number);
      } catch (const StoreError& error) {
        // An exception leaving a thread's function would end the whole test program, so it is
        // turned into a failure here.
        ADD_FAILURE() << id << ": " << error.what();
      }
    });
  }
  for (auto& poster : posters) poster.join();
  EXPECT_EQ(numbers.size(), static_cast<size_t>(kPosters));
  // One entry from before and 12 after make 13. An entry stored twice on a retry would raise this
  // count, though not the count of best scores, which has one row for each identifier.
  EXPECT_EQ(run.exec("SELECT COUNT(*) FROM entries")[0][0].as<int>(), 1 + kPosters);
  EXPECT_EQ(run.exec("SELECT COUNT(*) FROM best_scores")[0][0].as<int>(), 1 + kPosters);
}

}  // namespace
