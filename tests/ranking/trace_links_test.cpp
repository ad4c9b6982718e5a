// The verified entries' traces: kept in the database, served as files, linked
// from the ranking and its JSON (and watchable when the web edition is served);
// unverified entries have no links.
#include <gtest/gtest.h>

#include "ranking/ranking_client.h"
#include "ranking/service_process.h"
#include "ranking/sqlite_file.h"
#include "ranking/trace_links_check.h"
#include "support/test_support.h"

namespace {

class TraceLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    service = std::make_unique<ServiceProcess>(database,
                                               std::vector<std::string>{"--web-dir", WebFolder()});
    ASSERT_GT(service->port(), 0) << service->Log();
  }
  httplib::Client Client() { return httplib::Client("127.0.0.1", service->port()); }
  const std::string database = "sqlite:" + MakeTempDir() + "/ranking.db";
  std::unique_ptr<ServiceProcess> service;
};

TEST_F(TraceLinks, OnlyAVerifiedEntryLinksItsTraceAndItsReplay) {
  ExpectOnlyAVerifiedEntryLinksItsTrace(service->port());
  EXPECT_EQ(StoredTraceKinds(database), std::multiset<std::string>{"blob 10000"});
}

TEST_F(TraceLinks, TheWebEditionIsServedWithAPolicyThatLetsItRun) {
  auto client = Client();
  const auto page = client.Get("/play/index.html");
  ASSERT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("<title>Tessara"), std::string::npos);
  const std::string policy = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval'"), std::string::npos) << policy;
  EXPECT_EQ(page->get_header_value_count("Content-Security-Policy"), 1u);
  EXPECT_EQ(client.Get("/play/tessara.wasm")->get_header_value("Content-Type"), "application/wasm");
  EXPECT_EQ(client.Get("/play/../ranking.db")->status, 404);
  // Everything else keeps the service's own strict policy.
  EXPECT_NE(client.Get("/")->get_header_value("Content-Security-Policy").find("default-src 'none'"),
            std::string::npos);
}

}  // namespace
