/*
 * Posts entries and traces to a running ranking service on a SQLite database and checks the
 * answers, the HTML page, the JSON ranking and the log. The fixture's tests share one service, so
 * entries of earlier tests are still there; each test therefore uses its own identifiers and names
 * and looks for those, not for a whole ranking. The usual path is PostScore, then EntryNoOf to get
 * the entry's number from the answer, then PostTrace with that number. The flood and stop tests
 * stay outside the fixture because they need limits or shutdowns of their own.
 */
#include <gtest/gtest.h>

#include "ranking/answered_entries.h"
#include "ranking/ranking_client.h"
#include "ranking/refusals.h"
#include "ranking/service_process.h"
#include "support/test_support.h"

namespace {

// One service for the suite, with limits no test of it reaches.
class SqliteService : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The tests post from the same address, so their posts add up in one per-address count for the
    // whole suite.
    service = new ServiceProcess(
        SqliteUrl(), {"--posts-per-address", "100000", "--posts-per-identifier", "100000"});
    ASSERT_GT(service->port(), 0) << service->Log();
  }
  static void TearDownTestSuite() {
    EXPECT_EQ(service->Stop(), 0);
    delete service;
  }

  // Gives a new client each time; a test that posts several times keeps one in a local.
  httplib::Client Client() { return httplib::Client("127.0.0.1", service->port()); }
  std::string Ranking() { return Client().Get("/api/ranking")->body; }

  static ServiceProcess* service;
};

ServiceProcess* SqliteService::service = nullptr;

TEST_F(SqliteService, AnEntryIsRankedAndEachIdentifierKeepsItsBest) {
  auto client = Client();
  const auto taken = PostScore(client, PageEntry(4321, "best-of-id", "ゆき～", "一番です"));
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->status, 200);
  EXPECT_NE(taken->body.find("登録しました"), std::string::npos);
  EXPECT_NE(Ranking().find("\"name\":\"ゆき～\",\"message\":\"一番です\",\"score\":4321"),
            std::string::npos);

  // 4000 is below the stored 4321, so the post is answered 200 but the row stays. 4400 beats it
  // and replaces the whole row, name included.
  ASSERT_EQ(PostScore(client, PageEntry(4000, "best-of-id", "ゆき２"))->status, 200);
  EXPECT_EQ(Ranking().find("ゆき２"), std::string::npos);  // lower: the best stays
  ASSERT_EQ(PostScore(client, PageEntry(4400, "best-of-id", "ゆき３"))->status, 200);
  const std::string ranking = Ranking();
  EXPECT_NE(ranking.find("ゆき３"), std::string::npos);
  EXPECT_EQ(ranking.find("ゆき～"), std::string::npos);  // one row per identifier

  const auto page = client.Get("/");
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page->body.find("<td class=\"name\">ゆき３</td><td>4400</td>"), std::string::npos);
  // The page's second form (score 0) shows the same ranking.
  EXPECT_NE(PostScore(client, {{"score", "0"}})->body.find("ゆき３"), std::string::npos);
}

TEST_F(SqliteService, RefusalsSayWhatWasWrongAndStoreNothing) {
  auto client = Client();
  // Each broken form starts from a complete entry for 300 points, and one field is then replaced.
  // Here the code belongs to another identifier; in wrongProof it belongs to 301 points.
  FormFields otherId = PageEntry(300, "refused-a", "こばむ");
  otherId["code"] = PageCode(300, "refused-b");
  FormFields wrongProof = PageEntry(300, "refused-a", "こばむ");
  wrongProof["code"] = PageCode(301, "refused-a");
  FormFields outOfRange = PageEntry(300, "refused-a", "こばむ");
  // The code still belongs to 300, so expecting kBadScore also fixes the order: the range is
  // checked before the code.
  outOfRange["score"] = "10000";
  // The last two cases are wrong in length only: a name of 21 characters and a message of 41.
  const std::pair<FormFields, const char*> cases[] = {
      {wrongProof, refusals::kWrongProof},
      {otherId, refusals::kOtherId},
      {outOfRange, refusals::kBadScore},
      {PageEntry(300, "refused-a", "こばむこばむこばむこばむこばむこばむこばむ"),
       refusals::kLongName},
      {PageEntry(300, "refused-a", "こばむ", std::string(41, 'x')), refusals::kLongMessage},
  };
  for (const auto& [fields, refusal] : cases) {
    const auto res = PostScore(client, fields);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << refusal;
    EXPECT_NE(res->body.find(refusal), std::string::npos) << res->body;
    EXPECT_NE(res->body.find("登録できませんでした"), std::string::npos);
  }
  // The name of every case begins with these characters, so one search covers them all.
  EXPECT_EQ(Ranking().find("こばむ"), std::string::npos);
}

TEST_F(SqliteService, BodiesAreCappedAtSixteenKilobytes) {
  auto client = Client();
  FormFields padded = PageEntry(77, "padded", "ながい");
  padded["pad"] = std::string(12000, 'p');  // over the library's own 8 kB form limit
  EXPECT_EQ(PostScore(client, padded)->status, 200);
  // 17000 bytes of padding are over the cap by themselves, whatever the other fields add; the
  // 12000 above leave room for them.
  padded["pad"] = std::string(17000, 'p');
  const auto refused = PostScore(client, padded);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);
  EXPECT_NE(refused->body.find(refusals::kTooLarge), std::string::npos);
  // A trace of the wrong length is otherwise answered 400, so 413 here shows that the cap is
  // applied before the trace is looked at.
  const auto trace = PostTrace(client, "1", std::string(20000, '\0'));
  EXPECT_EQ(trace->status, 413);
  EXPECT_NE(trace->body.find(refusals::kTooLarge), std::string::npos);
}

TEST_F(SqliteService, SentTextNeverBecomesMarkup) {
  auto client = Client();
  ASSERT_EQ(PostScore(client, PageEntry(55, "markup", "<b>&\"x'", "<script>1</script>"))->status,
            200);
  const std::string page = client.Get("/")->body;
  EXPECT_NE(page.find("&lt;b&gt;&amp;&quot;x&#39;"), std::string::npos);
  // This searches the whole page, so it also requires that the page has no plain script tag of its
  // own.
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(Ranking().find("\\u003cscript\\u003e1\\u003c/script\\u003e"), std::string::npos);
}

TEST_F(SqliteService, ATraceVerifiesOnlyTheScoreItReproduces) {
  auto client = Client();
  const GamePlay& plain = PlainPlay();
  const GamePlay& clearing = ClearingPlay();
  // These two checks guard the test's own data: the uploads must have the full 10000 bytes, and
  // the entry posted below for 257 must claim what the clearing play scored.
  ASSERT_EQ(plain.trace.size(), 10000u);
  ASSERT_EQ(clearing.score, 257);
  const std::string good =
      EntryNoOf(PostScore(client, PageEntry(plain.score, "tracer-a", "とれーす"))->body);
  const std::string bad = EntryNoOf(PostScore(client, PageEntry(257, "tracer-b", "むてき"))->body);
  ASSERT_FALSE(good.empty());
  ASSERT_FALSE(bad.empty());

  // The entry claims the clearing play's 257 points, but the trace sent is the altered one, so the
  // replay has to fail to confirm it. The answer is 422 and the entry stays in the ranking,
  // unverified.
  const auto refused = PostTrace(client, bad, WithoutValidBlock(clearing.trace));
  EXPECT_EQ(refused->status, 422);
  EXPECT_NE(refused->body.find("確かめられませんでした"), std::string::npos) << refused->body;
  const auto verified = PostTrace(client, good, plain.trace);
  EXPECT_EQ(verified->status, 200);
  EXPECT_NE(verified->body.find("再現した得点は " + std::to_string(plain.score) + " 点"),
            std::string::npos);
  EXPECT_NE(verified->body.find("確認済み"), std::string::npos);

  const std::string ranking = Ranking();
  EXPECT_NE(RankingRow(ranking, "とれーす").find("\"verified\":true"), std::string::npos);
  EXPECT_NE(RankingRow(ranking, "むてき").find("\"verified\":false"), std::string::npos);

  // The statuses tell bad uploads apart: 9999 bytes is one short and gives 400, 999999 is a proper
  // number without an entry and gives 404, and "x" is no number and gives 400.
  EXPECT_EQ(PostTrace(client, good, plain.trace.substr(0, 9999))->status, 400);
  EXPECT_EQ(PostTrace(client, "999999", plain.trace)->status, 404);
  EXPECT_EQ(PostTrace(client, "x", plain.trace)->status, 400);
}

TEST_F(SqliteService, ATrainingPlaysTraceIsRefusedThoughItWouldReproduceTheScore) {
  auto client = Client();
  const GamePlay& training = TrainingClearingPlay();
  ASSERT_EQ(training.score, 257);
  ASSERT_EQ(training.trace.size(), 10000u);
  // Both plays score 257, so the score cannot tell them apart. If the traces were equal too, the
  // refusal below would say nothing about training plays.
  ASSERT_NE(training.trace, ClearingPlay().trace);
  const std::string entry =
      EntryNoOf(PostScore(client, PageEntry(257, "trainer", "れんしゅう"))->body);
  ASSERT_FALSE(entry.empty());
  const auto refused = PostTrace(client, entry, training.trace);
  EXPECT_EQ(refused->status, 422);
  EXPECT_NE(refused->body.find("練習プレイ"), std::string::npos) << refused->body;
  const std::string ranking = Ranking();
  // Cuts the row from its name to the next closing brace, so that the "verified" found belongs to
  // this entry and not to a later one.
  const size_t row = ranking.find("\"name\":\"れんしゅう\"");
  ASSERT_NE(row, std::string::npos);
  EXPECT_NE(ranking.substr(row, ranking.find('}', row) - row).find("\"verified\":false"),
            std::string::npos);
}

TEST_F(SqliteService, JsonLimitHealthAndUnknownPaths) {
  auto client = Client();
  ASSERT_EQ(PostScore(client, PageEntry(12, "json-a", "じぇい"))->status, 200);
  const auto one = client.Get("/api/ranking?limit=1");
  EXPECT_EQ(one->get_header_value("Content-Type"), "application/json; charset=utf-8");
  // Two opening braces are the outer object and a single entry, although the ranking may hold
  // more.
  EXPECT_EQ(std::count(one->body.begin(), one->body.end(), '{'), 2);
  // 0 and 101 lie just outside the accepted limits of 1 to 100.
  EXPECT_EQ(client.Get("/api/ranking?limit=0")->status, 400);
  EXPECT_EQ(client.Get("/api/ranking?limit=101")->status, 400);
  EXPECT_EQ(client.Get("/healthz")->body, "ok\n");
  const auto missing = client.Get("/../../etc/passwd");
  EXPECT_EQ(missing->status, 404);
  EXPECT_NE(missing->body.find(refusals::kNotFound), std::string::npos);
  EXPECT_EQ(client.Get("/ranking.db")->status, 404);
  const std::string log = service->Log();
  // The refused requests had a limit in their query, yet the status follows the bare path, so the
  // log leaves the query out.
  EXPECT_NE(log.find(" GET /api/ranking 400 "), std::string::npos);
  EXPECT_EQ(log.find("127.0.0.1"), std::string::npos);  // addresses only as tokens
  EXPECT_EQ(log.find("json-a"), std::string::npos);     // identifiers never
}

TEST(SqliteServiceLimits, AFloodFromOneAddressOrForOneIdentifierIsHeldBack) {
  // Traced through the posts: 10 and 11 use up flood-id's two, and 12 is refused for the
  // identifier. 13, 14 and 15 bring the address to five taken posts, so 16 is refused although its
  // identifier is new.
  ServiceProcess service(SqliteUrl(), {"--posts-per-address", "5", "--posts-per-identifier", "2"});
  ASSERT_GT(service.port(), 0);
  httplib::Client client("127.0.0.1", service.port());
  EXPECT_EQ(PostScore(client, PageEntry(10, "flood-id", "あ"))->status, 200);
  EXPECT_EQ(PostScore(client, PageEntry(11, "flood-id", "あ"))->status, 200);
  const auto sameId = PostScore(client, PageEntry(12, "flood-id", "あ"));
  EXPECT_EQ(sameId->status, 429);
  EXPECT_NE(sameId->body.find(refusals::kTooMany), std::string::npos);
  EXPECT_EQ(PostScore(client, PageEntry(13, "other-id", "い"))->status, 200);
  EXPECT_EQ(PostScore(client, PageEntry(14, "third-id", "う"))->status, 200);
  // The post held back for its identifier was not taken, so it did not count.
  EXPECT_EQ(PostScore(client, PageEntry(15, "fourth-id", "え"))->status, 200);
  const auto flood = PostScore(client, PageEntry(16, "fifth-id", "お"));
  EXPECT_EQ(flood->status, 429);
  EXPECT_NE(flood->body.find(refusals::kTooMany), std::string::npos);
  EXPECT_EQ(client.Get("/")->status, 200);  // reading the ranking is not held back
}

TEST(SqliteServiceStop, NoAnsweredEntryIsLostBySigtermOrKill) {
  // Passes the function itself, not a url, so the shared check can ask for a database when it
  // needs one.
  ExpectNoAnsweredEntryIsLostBySigtermOrKill(SqliteUrl);
}

}  // namespace
