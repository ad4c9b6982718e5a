/*
 * Ends a ranking service while eight connections are posting to it, starts it again on the same
 * database and checks that each entry answered 200 is stored. The posters collect the answered
 * names under a mutex, and the stored names are read straight from the database.
 */
#include "ranking/answered_entries.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "ranking/ranking_client.h"
#include "ranking/service_process.h"
#include "ranking/sql_dialect.h"

namespace {

// Posts entries from `posters` connections until `end` has run; the names of
// those answered 200.
std::vector<std::string> AnsweredUntil(const ServiceProcess& service, int posters,
                                       const std::function<void()>& end) {
  std::mutex mutex;
  std::vector<std::string> answered;
  std::atomic<bool> ended = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < posters; ++t) {
    threads.emplace_back([&, t] {
      httplib::Client client("127.0.0.1", service.port());
      // The counter also moves on after a failed post, so no name is used twice, and scores stay
      // between 100 and 9099.
      for (int i = 0; !ended; ++i) {
        const std::string id = "kept-" + std::to_string(t) + "-" + std::to_string(i);
        const auto res = PostScore(client, PageEntry(100 + i % 9000, id, id));
        // A post cut off by the ending service may or may not be stored. Only those answered 200
        // are promised, so the others are not noted.
        if (!res || res->status != 200) continue;
        std::lock_guard lock(mutex);
        answered.push_back(id);
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The posters are still running here, so the service ends with requests under way; they are told
  // to stop only afterwards.
  end();
  ended = true;
  for (auto& thread : threads) thread.join();
  return answered;
}

std::set<std::string> StoredNames(const std::string& url) {
  std::set<std::string> names;
  for (const SqlRow& row : DialectOf(url).connect()->Run("SELECT name FROM entries", {})) {
    names.insert(row.at(0).value_or(""));
  }
  return names;
}

}  // namespace

void ExpectNoAnsweredEntryIsLostBySigtermOrKill(const std::function<std::string()>& freshDatabase) {
  for (const bool kill : {false, true}) {
    const std::string url = freshDatabase();
    std::vector<std::string> answered;
    {
      // All posts come from one address, so the limits are raised to keep them from being refused.
      // The block around this makes sure the first process is gone before the next one starts.
      ServiceProcess service(url,
                             {"--posts-per-address", "100000", "--posts-per-identifier", "100000"});
      ASSERT_GT(service.port(), 0) << service.Log();
      answered = AnsweredUntil(service, 8, [&] {
        if (kill) return service.Kill();
        EXPECT_EQ(service.Stop(), 0);
      });
    }
    ServiceProcess again(url);
    ASSERT_GT(again.port(), 0) << again.Log();
    const std::set<std::string> stored = StoredNames(url);
    EXPECT_GT(answered.size(), 0u) << kill;
    for (const auto& id : answered) EXPECT_TRUE(stored.contains(id)) << id << (kill ? " kill" : "");
  }
}
