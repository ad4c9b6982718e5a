/*
 * Holds the trace link checks apart from any one database, so a test only has to start a service
 * with WebFolder() as its web edition and pass the port. The check follows one entry from
 * unverified to verified and compares it with a second that never gets a trace.
 */
#include "ranking/trace_links_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ranking/ranking_client.h"
#include "ranking/service_process.h"
#include "support/test_support.h"

std::string WebFolder() {
  const std::string dir = MakeTempDir() + "/dist";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/index.html") << "<!DOCTYPE html><title>Tessara</title>\n";
  // The length is given because the literal starts with a zero byte; without it the string would
  // end there and the file would be empty.
  std::ofstream(dir + "/tessara.wasm", std::ios::binary) << std::string("\0asm\1\0\0\0", 8);
  return dir;
}

void ExpectOnlyAVerifiedEntryLinksItsTrace(int port) {
  httplib::Client client("127.0.0.1", port);
  const GamePlay& plain = PlainPlay();
  const std::string verified =
      EntryNoOf(PostScore(client, PageEntry(plain.score, "links-a", "<b>みせる</b>"))->body);
  const std::string unverified =
      EntryNoOf(PostScore(client, PageEntry(plain.score + 1, "links-b", "みせない"))->body);
  ASSERT_FALSE(verified.empty());
  ASSERT_FALSE(unverified.empty());
  // The same path answers 200 after the upload below, so the 404 depends on the verification and
  // not on the number.
  EXPECT_EQ(client.Get("/trace/" + verified)->status, 404);  // not verified yet
  ASSERT_EQ(PostTrace(client, verified, plain.trace)->status, 200);

  const auto trace = client.Get("/trace/" + verified);
  ASSERT_EQ(trace->status, 200);
  EXPECT_EQ(trace->get_header_value("Content-Type"), "application/octet-stream");
  EXPECT_EQ(trace->body, plain.trace);
  // An unverified entry gets the same 404 as an unknown number, zero, a non-number and no number
  // at all.
  for (const std::string& path :
       {"/trace/" + unverified, std::string("/trace/999999"), std::string("/trace/0"),
        std::string("/trace/x"), std::string("/trace/")}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }

  // The trace's path is a query value here, so its slashes are written as %2F; the direct link
  // keeps them plain.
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
