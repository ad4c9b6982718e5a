/*
 * Checks which uploaded traces count as proof of a score, how proof orders the ranking, and that a
 * replay neither runs past its time nor holds up a shutdown. Each test starts its own service,
 * because the replay limits differ and one test counts the rows of its own database. A test posts
 * a score, reads the entry's number from the answer, uploads a trace for that number and then
 * looks at the status, the refusal text and the ranking.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ports/virtual_keys.h"
#include "ranking/ranking_client.h"
#include "ranking/refusals.h"
#include "ranking/service_process.h"
#include "ranking/sqlite_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the flood limits out of the way, since each test sends its posts from one address.
const std::vector<std::string> kHighLimits = {"--posts-per-address", "100000",
                                              "--posts-per-identifier", "100000"};

// Each upload names a fresh entry of the score it claims; the refusal page
// says why, and the entry stays unverified.
TEST(SqliteTraces, TracesTheRankingDoesNotTakeAreRefusedAndMarkNothing) {
  const std::string url = SqliteUrl();
  ServiceProcess service(url, kHighLimits);
  ASSERT_GT(service.port(), 0) << service.Log();
  httplib::Client client("127.0.0.1", service.port());
  const GamePlay& plain = PlainPlay();
  // This entry must be verified before the table runs: the two 409 cases need a trace that already
  // belongs to someone.
  const std::string first =
      EntryNoOf(PostScore(client, PageEntry(plain.score, "owner", "もと"))->body);
  ASSERT_EQ(PostTrace(client, first, plain.trace)->status, 200);
  ASSERT_EQ(CountRows(url, "trace_digests"), 1);

  // 422 means the replayed play itself is not accepted, 409 that its trace already proves another
  // entry. The last case expects 409 even after WithUnreadInputChanged, so comparing the raw bytes
  // would not be enough to spot a copy.
  const struct {
    const char* name;
    std::string trace;
    int score;
    int status;
    const char* refusal;
  } cases[] = {
      {"むてき", ClearingPlay().trace, ClearingPlay().score, 422, refusals::kInvincible},
      {"やさしい", EasySettingPlay().trace, EasySettingPlay().score, 422, refusals::kEasySetting},
      {"うつし", plain.trace, plain.score, 409, refusals::kTraceTaken},
      {"かえた", WithUnreadInputChanged(plain.trace), plain.score, 409, refusals::kTraceTaken},
  };
  for (const auto& c : cases) {
    // With the full length given, a refusal cannot be about the size of the upload.
    ASSERT_EQ(c.trace.size(), 10000u) << c.name;
    const std::string entry =
        EntryNoOf(PostScore(client, PageEntry(c.score, std::string("id-") + c.name, c.name))->body);
    const auto res = PostTrace(client, entry, c.trace);
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->status, c.status) << c.name;
    EXPECT_NE(res->body.find(c.refusal), std::string::npos) << c.name << res->body;
    EXPECT_NE(RankingRow(client.Get("/api/ranking")->body, c.name).find("\"verified\":false"),
              std::string::npos)
        << c.name;
  }
  // Still the owner's digest alone: a refused upload must not store one.
  EXPECT_EQ(CountRows(url, "trace_digests"), 1);
  // The entry the trace proves may send it again.
  EXPECT_EQ(PostTrace(client, first, plain.trace)->status, 200);
}

TEST(SqliteTraces, AnEntryWithoutATraceRanksBelowEveryVerifiedOne) {
  ServiceProcess service(SqliteUrl(), kHighLimits);
  ASSERT_GT(service.port(), 0) << service.Log();
  httplib::Client client("127.0.0.1", service.port());
  const GamePlay& plain = PlainPlay();
  ASSERT_EQ(PostScore(client, PageEntry(9999, "forger", "にせもの"))->status, 200);
  const std::string genuine =
      EntryNoOf(PostScore(client, PageEntry(plain.score, "player", "ほんもの"))->body);
  // A higher unverified entry of a verified identifier leaves its verified row in place.
  ASSERT_EQ(PostTrace(client, genuine, plain.trace)->status, 200);
  ASSERT_EQ(PostScore(client, PageEntry(9000, "player", "うわがき"))->status, 200);

  const std::string ranking = client.Get("/api/ranking")->body;
  EXPECT_NE(RankingRow(ranking, "ほんもの").find("\"verified\":true"), std::string::npos);
  // Both searches give the same position only if the first row with rank 1 is the genuine entry.
  // The closing commas keep rank 1 from matching 10, and entry 12 from matching 123.
  EXPECT_EQ(ranking.find("\"rank\":1,\"entry\":" + genuine + ","), ranking.find("\"rank\":1,"))
      << ranking;
  EXPECT_LT(ranking.find("ほんもの"), ranking.find("にせもの"));
  EXPECT_EQ(ranking.find("うわがき"), std::string::npos);
  const std::string page = client.Get("/")->body;
  EXPECT_LT(page.find("ほんもの"), page.find("にせもの"));
}

// A block that pauses the play for good, or leaves the game by its emergency
// exit: the upload gets a refusal in its time, never a "busy" answer or a
// complaint about the game folder.
TEST(SqliteTraces, ReplaysThatNeverEndOrLeaveTheGameAreRefusedInTime) {
  // With a single worker, the first case's replay must be stopped and its worker freed, or the
  // second upload would find the service busy.
  ServiceProcess service(SqliteUrl(), {"--replay-seconds", "1", "--replay-workers", "1"});
  ASSERT_GT(service.port(), 0) << service.Log();
  httplib::Client client("127.0.0.1", service.port());
  const GamePlay& plain = PlainPlay();
  const struct {
    const char* name;
    ReplayKey key;
    const char* refusal;
  } cases[] = {
      {"ぽーず", {10, kVkS, kNoShift}, refusals::kReplayTooLong},
      {"ひじょう", {10, kVk1, kShiftDown}, refusals::kTraceExited},
  };
  for (const auto& c : cases) {
    const std::string trace = WithBlockKey(plain.trace, c.key);
    ASSERT_FALSE(trace.empty());
    const std::string entry = EntryNoOf(
        PostScore(client, PageEntry(plain.score, std::string("id-") + c.name, c.name))->body);
    // Waits longer than the 10 seconds allowed below, so a slow answer fails on its time and not
    // as a lost connection.
    client.set_read_timeout(20);
    const auto start = Clock::now();
    const auto res = PostTrace(client, entry, trace);
    ASSERT_TRUE(res) << c.name;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << c.name;
    EXPECT_NE(res->status, 503) << c.name;
    // When the game refuses such a block the trace replays without it, as documented.
    if (res->status == 422) {
      EXPECT_NE(res->body.find(c.refusal), std::string::npos) << res->body;
    }
  }
  EXPECT_EQ(client.Get("/healthz")->status, 200);
  EXPECT_EQ(service.Log().find("lacks a data file"), std::string::npos);
}

TEST(SqliteTraces, SigtermEndsTheServiceWhileReplaysSpin) {
  // At 600 seconds the replay limit cannot end the replays during the test, so a quick stop has to
  // come from the shutdown. Two workers let both uploads replay at once.
  ServiceProcess service(SqliteUrl(), {"--replay-seconds", "600", "--replay-workers", "2"});
  ASSERT_GT(service.port(), 0) << service.Log();
  const GamePlay& plain = PlainPlay();
  const std::string paused = WithBlockKey(plain.trace, {10, kVkS, kNoShift});
  std::vector<std::thread> uploads;
  for (int i = 0; i < 2; ++i) {
    // i is copied because the loop changes it while the thread runs; the rest is captured by
    // reference and outlives the threads, which are joined below.
    uploads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", service.port());
      const std::string id = "spin-" + std::to_string(i);
      const std::string entry = EntryNoOf(PostScore(client, PageEntry(plain.score, id, id))->body);
      client.set_read_timeout(30);
      // The answer is ignored, since the service is stopped while the request is open.
      PostTrace(client, entry, paused);
    });
  }
  // Gives both uploads time to post their entries and get into their replays before the stop.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto start = Clock::now();
  EXPECT_EQ(service.Stop(), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  // Joined after the stop: joining first would wait for uploads that are still held by their
  // replays.
  for (auto& upload : uploads) upload.join();
}

}  // namespace
