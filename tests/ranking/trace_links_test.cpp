// The verified entries' traces: kept by the service, served as files, linked
// from the ranking and its JSON (and watchable when the web edition is served);
// unverified entries have no links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "ranking/ranking_client.h"
#include "ranking/service_process.h"
#include "support/test_support.h"

namespace {

std::string EntryNoOf(const std::string& page) {
  std::smatch match;
  return std::regex_search(page, match, std::regex("登録番号 ([0-9]+) で")) ? match[1].str() : "";
}

// A stand-in for the web edition's folder: a page and a core file.
std::string WebFolder() {
  const std::string dir = MakeTempDir() + "/dist";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/index.html") << "<!DOCTYPE html><title>Tessara</title>\n";
  std::ofstream(dir + "/tessara.wasm", std::ios::binary) << std::string("\0asm\1\0\0\0", 8);
  return dir;
}

class TraceLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = MakeTempDir();
    service = std::make_unique<ServiceProcess>(
        "sqlite:" + dir + "/ranking.db",
        std::vector<std::string>{"--web-dir", WebFolder(), "--trace-dir", dir + "/traces"});
    ASSERT_GT(service->port(), 0) << service->Log();
  }
  httplib::Client Client() { return httplib::Client("127.0.0.1", service->port()); }
  std::unique_ptr<ServiceProcess> service;
};

TEST_F(TraceLinks, OnlyAVerifiedEntryLinksItsTraceAndItsReplay) {
  auto client = Client();
  const GamePlay& plain = PlainPlay();
  const std::string verified =
      EntryNoOf(PostScore(client, PageEntry(plain.score, "links-a", "<b>みせる</b>"))->body);
  const std::string unverified =
      EntryNoOf(PostScore(client, PageEntry(plain.score + 1, "links-b", "みせない"))->body);
  ASSERT_FALSE(verified.empty());
  ASSERT_FALSE(unverified.empty());
  EXPECT_EQ(client.Get("/trace/" + verified)->status, 404);  // not verified yet
  ASSERT_EQ(PostTrace(client, verified, plain.trace)->status, 200);

  const auto trace = client.Get("/trace/" + verified);
  ASSERT_EQ(trace->status, 200);
  EXPECT_EQ(trace->get_header_value("Content-Type"), "application/octet-stream");
  EXPECT_EQ(trace->body, plain.trace);
  for (const std::string& path : {"/trace/" + unverified, std::string("/trace/999999"),
                                  std::string("/trace/x"), std::string("/trace/")}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }

  const std::string watch = "/play/index.html?watch=%2Ftrace%2F" + verified;
  const std::string board = client.Get("/")->body;
  EXPECT_NE(board.find("href=\"" + watch + "\""), std::string::npos) << board;
  EXPECT_NE(board.find("href=\"/trace/" + verified + "\""), std::string::npos);
  EXPECT_EQ(board.find("/trace/" + unverified), std::string::npos);
  EXPECT_NE(board.find("&lt;b&gt;みせる&lt;/b&gt;"), std::string::npos);
  const std::string json = client.Get("/api/ranking")->body;
  EXPECT_NE(json.find("\"watch\":\"" + watch + "\",\"trace\":\"/trace/" + verified + "\""),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("/trace/" + unverified), std::string::npos);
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
