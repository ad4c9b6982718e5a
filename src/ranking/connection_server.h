#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct ConnectionLimits {
  int workers = 16;              // threads that answer complete requests
  int perAddress = 32;           // open connections of one address
  int total = 2048;              // open connections in all
  int requestSeconds = 5;        // to send a whole request, head and body
  int idleSeconds = 10;          // a kept-alive connection between requests
  size_t headBytes = 16 * 1024;  // request line and headers together
  int headLines = 64;            // header lines
  size_t bodyBytes = 16 * 1024;  // the largest body a route takes
  int requestsPerConnection = 1000;
  std::set<std::string> uncapped;  // addresses the per-address cap leaves alone
};

// The library's server with connections served by this process's own loop: one
// thread gathers requests from every open connection and hands a request to a
// worker only once its head (and a body of announced length) has arrived
// whole, so a slow or idle client holds no thread; heads are capped in size
// and lines, each request must arrive within its time, connections are capped
// per address, and each answer leaves in one write.
class ConnectionServer : public httplib::Server {
 public:
  // `headRefusal`: the whole answer (status line on) to a head over the caps.
  ConnectionServer(ConnectionLimits limits, std::string headRefusal);
  ~ConnectionServer() override;

  // Closes every connection once the listener has stopped; requests being
  // answered are answered first.
  void CloseConnections();

 private:
  struct Connection;
  class RequestStream;
  using Time = std::chrono::steady_clock::time_point;

  bool process_and_close_socket(socket_t sock) override;
  void Gather();
  void Receive(const std::shared_ptr<Connection>& c);
  enum class Head { Partial, Complete, Refused };
  Head Examine(Connection& c) const;
  size_t GatherLimit() const;
  void Dispatch(const std::shared_ptr<Connection>& c);
  void Answer();
  void Serve(const std::shared_ptr<Connection>& c);
  bool Linger(Connection& c);
  void Park(const std::shared_ptr<Connection>& c);
  void Close(const std::shared_ptr<Connection>& c);
  void Expire(Time now);

  const ConnectionLimits limits_;
  const std::string headRefusal_;
  int epoll_ = -1;
  int wake_ = -1;  // an eventfd that brings the gathering thread out of its wait
  std::mutex mutex_;
  std::map<int, std::shared_ptr<Connection>> open_;
  std::map<std::string, int> perAddress_;
  std::deque<std::shared_ptr<Connection>> ready_;
  std::condition_variable readyChanged_;
  bool stopping_ = false;
  int busy_ = 0;
  std::thread gatherer_;
  std::vector<std::thread> workers_;
};
