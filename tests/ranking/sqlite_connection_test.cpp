#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "ranking/ranking_client.h"
#include "ranking/refusals.h"
#include "ranking/service_process.h"

namespace {

using Clock = std::chrono::steady_clock;

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// True when the peer closed the connection within `wait`.
bool ClosedWithin(int fd, std::chrono::milliseconds wait) {
  const auto deadline = Clock::now() + wait;
  char buffer[4096];
  while (Clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return true;
  }
  return false;
}

long RssKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

bool Healthy(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(2);
  client.set_read_timeout(2);
  const auto res = client.Get("/healthz");
  return res && res->status == 200;
}

// Clients that send `start` at once, then `drip` one byte at a time, for as
// long as the test runs.
class SlowClients {
 public:
  SlowClients(int port, int count, const std::string& start, const std::string& drip) {
    for (int i = 0; i < count; ++i) {
      fds_.push_back(Connect(port));
      send(fds_.back(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    thread_ = std::thread([this, drip] {
      for (size_t at = 0; !done_; ++at) {
        for (int fd : fds_) send(fd, &drip[at % drip.size()], 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    });
  }
  ~SlowClients() {
    done_ = true;
    thread_.join();
    for (int fd : fds_) close(fd);
  }
  const std::vector<int>& fds() const { return fds_; }

 private:
  std::vector<int> fds_;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// Heads sent a byte at a time, and bodies sent a chunk of one byte at a time.
TEST(SqliteConnections, SlowClientsHoldNoRequestThread) {
  ServiceProcess service(SqliteUrl(), {"--threads", "4", "--request-seconds", "2"});
  ASSERT_GT(service.port(), 0) << service.Log();
  SlowClients heads(service.port(), 12, "", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
  SlowClients bodies(service.port(), 12,
                     "POST /score HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\n\r\n",
                     "1\r\na\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Healthy(service.port())) << i;
  // A request that has not arrived in its time is dropped.
  for (const SlowClients* slow : {&heads, &bodies}) {
    for (int fd : slow->fds()) EXPECT_TRUE(ClosedWithin(fd, std::chrono::seconds(4)));
  }
}

TEST(SqliteConnections, OneAddressHoldsAtMostItsShareOfConnections) {
  ServiceProcess service(SqliteUrl(), {"--connections-per-address", "4"});
  ASSERT_GT(service.port(), 0) << service.Log();
  std::vector<int> idle;
  for (int i = 0; i < 4; ++i) idle.push_back(Connect(service.port()));
  const int extra = Connect(service.port());
  EXPECT_TRUE(ClosedWithin(extra, std::chrono::seconds(2)));
  close(extra);
  for (int fd : idle) EXPECT_FALSE(ClosedWithin(fd, std::chrono::milliseconds(100)));
  close(idle.back());
  idle.pop_back();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(Healthy(service.port()));  // a freed place is taken again
  for (int fd : idle) close(fd);
}

// curl and other clients send a larger body only once told to go on.
TEST(SqliteConnections, AClientWaitingToSendItsBodyIsToldToGoOn) {
  ServiceProcess service(SqliteUrl());
  ASSERT_GT(service.port(), 0) << service.Log();
  const int fd = Connect(service.port());
  const std::string body = EncodeForm(PageEntry(33, "expecting", "まつ"));
  const std::string head =
      "POST /score HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n";
  send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  char answer[4096] = {};
  pollfd p{fd, POLLIN, 0};
  ASSERT_GT(poll(&p, 1, 2000), 0);
  ASSERT_GT(recv(fd, answer, sizeof answer - 1, 0), 0);
  EXPECT_TRUE(std::string(answer).starts_with("HTTP/1.1 100 Continue")) << answer;
  send(fd, body.data(), body.size(), MSG_NOSIGNAL);
  std::string taken;
  while (taken.find("登録しました") == std::string::npos && poll(&p, 1, 2000) > 0) {
    const ssize_t got = recv(fd, answer, sizeof answer, 0);
    if (got <= 0) break;
    taken.append(answer, static_cast<size_t>(got));
  }
  EXPECT_NE(taken.find("HTTP/1.1 200"), std::string::npos) << taken;
  close(fd);
}

// Sends `head`, then `line` again and again until the service stops reading
// or `most` bytes have gone; returns what the service answered.
std::string Flood(int port, const std::string& head, const std::string& line, size_t most) {
  const int fd = Connect(port);
  std::string sent = head;
  send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  for (size_t total = head.size(); total < most; total += line.size()) {
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, 2000) <= 0 || send(fd, line.data(), line.size(), MSG_NOSIGNAL) <= 0) break;
  }
  std::string answer;
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    answer.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return answer;
}

TEST(SqliteConnections, FloodsOfHeadersOrBodyAreCutOffAndMemoryStaysBounded) {
  ServiceProcess service(SqliteUrl());
  ASSERT_GT(service.port(), 0) << service.Log();
  ASSERT_TRUE(Healthy(service.port()));
  const long before = RssKilobytes(service.pid());
  const std::string headerLine = "X-Pad: " + std::string(8000, 'h') + "\r\n";
  const std::string headers =
      Flood(service.port(), "GET / HTTP/1.1\r\nHost: x\r\n", headerLine, 64 << 20);
  EXPECT_TRUE(headers.starts_with("HTTP/1.1 431")) << headers.substr(0, 80);
  EXPECT_NE(headers.find(refusals::kTooLarge), std::string::npos);
  const std::string manyLines =
      Flood(service.port(), "GET / HTTP/1.1\r\nHost: x\r\n", "X-A: b\r\n", 8 << 20);
  EXPECT_TRUE(manyLines.starts_with("HTTP/1.1 431")) << manyLines.substr(0, 80);
  const std::string chunk = "1f40\r\n" + std::string(8000, 'b') + "\r\n";
  const std::string body = Flood(service.port(),
                                 "POST /trace HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                                 "Content-Type: multipart/form-data; boundary=xx\r\n\r\n",
                                 chunk, 64 << 20);
  EXPECT_FALSE(body.starts_with("HTTP/1.1 200")) << body.substr(0, 80);
  const long after = RssKilobytes(service.pid());
  EXPECT_LT(after - before, 16 * 1024) << before << " kB before, " << after << " kB after";
  EXPECT_TRUE(Healthy(service.port()));
}

// Limits counted behind a trusted proxy: each player is the address its
// X-Forwarded-For names, and only posts that could be taken count.
class TrustedProxy : public ::testing::Test {
 protected:
  void SetUp() override {
    service = std::make_unique<ServiceProcess>(
        SqliteUrl(), std::vector<std::string>{"--posts-per-address", "4", "--posts-per-identifier",
                                              "2", "--trust-proxy", "127.0.0.1"});
    ASSERT_GT(service->port(), 0) << service->Log();
  }
  httplib::Client From(const std::string& address) {
    httplib::Client client("127.0.0.1", service->port());
    client.set_default_headers({{"X-Forwarded-For", address}});
    return client;
  }
  std::unique_ptr<ServiceProcess> service;
};

TEST_F(TrustedProxy, NoOneCanUseUpAnotherPlayersLimits) {
  auto attacker = From("198.51.100.7");
  auto victim = From("203.0.113.9");
  const GamePlay& plain = PlainPlay();
  const std::string entry =
      EntryNoOf(PostScore(victim, PageEntry(plain.score, "victim-id", "ひがいしゃ"))->body);
  ASSERT_FALSE(entry.empty());

  FormFields junk = PageEntry(100, "victim-id", "じゃま");
  junk["code"] = PageCode(101, "victim-id");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PostScore(attacker, junk)->status, 400);
    EXPECT_EQ(PostTrace(attacker, entry, "junk")->status, 400);
  }
  // Valid posts under the victim's identifier use up the attacker's count only.
  int held = 0;
  for (int i = 0; i < 3; ++i)
    held += PostScore(attacker, PageEntry(50 + i, "victim-id", "じゃま"))->status == 429;
  EXPECT_EQ(held, 1);
  EXPECT_EQ(PostScore(victim, PageEntry(plain.score, "victim-id", "ひがいしゃ"))->status, 200);
  EXPECT_EQ(PostTrace(victim, entry, plain.trace)->status, 200);
  // Each address its own count; a forged hop before the proxy's is the client's own.
  auto other = From("192.0.2.1, 203.0.113.77");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PostScore(other, PageEntry(10 + i, "other-" + std::to_string(i), "ほか"))->status,
              200);
  }
  EXPECT_EQ(PostScore(other, PageEntry(20, "other-9", "ほか"))->status, 429);
  auto sameAsOther = From("203.0.113.77");
  auto forgedHop = From("192.0.2.1");
  EXPECT_EQ(PostScore(sameAsOther, PageEntry(21, "other-10", "ほか"))->status, 429);
  EXPECT_EQ(PostScore(forgedHop, PageEntry(22, "other-11", "ほか"))->status, 200);
}

TEST(SqliteServiceLimits, WithoutATrustedProxyForwardedAddressesAreIgnored) {
  ServiceProcess service(SqliteUrl(), {"--posts-per-address", "3"});
  ASSERT_GT(service.port(), 0) << service.Log();
  int held = 0;
  for (int i = 0; i < 4; ++i) {
    httplib::Client client("127.0.0.1", service.port());
    client.set_default_headers({{"X-Forwarded-For", "192.0.2." + std::to_string(i)}});
    held += PostScore(client, PageEntry(10 + i, "fwd-" + std::to_string(i), "ふぉ"))->status == 429;
  }
  EXPECT_EQ(held, 1);
}

TEST(SqliteServiceHealth, HealthzReportsADatabaseThatCannotBeWritten) {
  const std::string url = SqliteUrl();
  ServiceProcess service(url);
  ASSERT_GT(service.port(), 0) << service.Log();
  ASSERT_TRUE(Healthy(service.port()));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(url.substr(7).c_str(), &db), SQLITE_OK);
  // The database still answers every read, but refuses each write.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse_health BEFORE UPDATE ON service_health "
                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
                         "CREATE TRIGGER refuse_entries BEFORE INSERT ON entries "
                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  httplib::Client client("127.0.0.1", service.port());
  EXPECT_EQ(client.Get("/api/ranking")->status, 200);
  const auto health = client.Get("/healthz");
  EXPECT_EQ(health->status, 503);
  EXPECT_EQ(health->body, "database unavailable\n");
  EXPECT_EQ(PostScore(client, PageEntry(5, "full-disk", "まんぱい"))->status, 503);
}

}  // namespace
