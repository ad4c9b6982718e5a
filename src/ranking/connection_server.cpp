#include "ranking/connection_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kReceiveChunk = 16 * 1024;
constexpr size_t kFlushBytes = 64 * 1024;
constexpr int kWriteTimeoutMs = 10000;
constexpr int kOn = 1;
constexpr int kLingerMs = 1;

// The listener hands each accepted socket over at once: serving it never blocks.
class HandOver : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

bool PeerOf(int fd, std::string& address, int& port) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
  char text[INET6_ADDRSTRLEN] = {};
  if (peer.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&peer);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (peer.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&peer);
    inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  } else {
    return false;
  }
  address = text;
  return true;
}

// The value of a header, by name without regard to case, in a request head.
std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
  size_t at = head.find('\n');
  while (at != std::string_view::npos && at + 1 < head.size()) {
    const size_t end = head.find('\n', at + 1);
    std::string_view line = head.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
    if (line.size() > name.size() && line[name.size()] == ':' &&
        std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) {
        value.remove_suffix(1);
      }
      return value;
    }
    at = end;
  }
  return std::nullopt;
}

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd wait{fd, POLLOUT, 0};
    if (poll(&wait, 1, kWriteTimeoutMs) <= 0) return false;
  }
  return true;
}

}  // namespace

struct ConnectionServer::Connection {
  int fd = -1;
  std::string address;
  int port = 0;
  std::string in;       // received, not yet read by a request
  size_t expected = 0;  // bytes of the request being answered; 0 when unknown
  Time since;           // when the request began to arrive, or the connection went idle
  bool started = false;
  bool busy = false;
  bool closed = false;
  int served = 0;
};

// One request's view of its connection: the gathered bytes first, then the
// socket until the request's time is up, never more than a request may hold;
// what is written is sent in one piece at the end.
class ConnectionServer::RequestStream : public httplib::Stream {
 public:
  RequestStream(Connection& c, Time deadline, size_t limit)
      : c_(c), deadline_(deadline), limit_(limit) {}

  bool is_readable() const override { return offset_ < c_.in.size(); }
  bool is_writable() const override { return !failed; }

  ssize_t read(char* ptr, size_t size) override {
    if (offset_ >= c_.in.size() && !Fill()) return -1;
    const size_t n = std::min({size, c_.in.size() - offset_, limit_ - std::min(limit_, offset_)});
    if (n == 0) return -1;
    std::memcpy(ptr, c_.in.data() + offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    out_.append(ptr, size);
    if (out_.size() >= kFlushBytes && !Flush()) return -1;
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.address;
    port = c_.port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(c_.fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (local.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&local);
      inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      ip = text;
      port = ntohs(v4->sin_port);
    }
  }
  socket_t socket() const override { return c_.fd; }

  bool Flush() {
    if (!failed && !out_.empty()) failed = !SendAll(c_.fd, out_);
    out_.clear();
    return !failed;
  }
  // Bytes the request read.
  size_t Read() const { return offset_; }

  bool failed = false;

 private:
  // What was written goes first: the client may wait for it (100 Continue).
  bool Fill() {
    if (offset_ >= limit_ || !Flush()) return false;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) return false;
      pollfd wait{c_.fd, POLLIN, 0};
      const int ready = poll(&wait, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      char chunk[kReceiveChunk];
      const ssize_t got = recv(c_.fd, chunk, sizeof chunk, 0);
      if (got > 0) {
        c_.in.append(chunk, static_cast<size_t>(got));
        return true;
      }
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      return false;
    }
  }

  Connection& c_;
  Time deadline_;
  size_t limit_;
  size_t offset_ = 0;
  std::string out_;
};

ConnectionServer::ConnectionServer(ConnectionLimits limits, std::string headRefusal)
    : limits_(std::move(limits)), headRefusal_(std::move(headRefusal)) {
  new_task_queue = [] { return new HandOver; };
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = wake_;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
  gatherer_ = std::thread([this] { Gather(); });
  for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { Answer(); });
}

ConnectionServer::~ConnectionServer() {
  CloseConnections();
  close(wake_);
  close(epoll_);
}

void ConnectionServer::CloseConnections() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !gatherer_.joinable()) return;
    stopping_ = true;
  }
  readyChanged_.notify_all();
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(wake_, &one, sizeof one);
  if (gatherer_.joinable()) gatherer_.join();
  for (auto& worker : workers_) worker.join();
  workers_.clear();
  std::vector<std::shared_ptr<Connection>> left;
  {
    std::lock_guard lock(mutex_);
    for (auto& [fd, c] : open_) left.push_back(c);
  }
  for (auto& c : left) Close(c);
}

bool ConnectionServer::process_and_close_socket(socket_t sock) {
  auto c = std::make_shared<Connection>();
  c->fd = sock;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
  fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
  c->since = Clock::now();
  const bool known = PeerOf(sock, c->address, c->port);
  std::unique_lock lock(mutex_);
  if (stopping_ || !known || open_.size() >= static_cast<size_t>(limits_.total) ||
      (!limits_.uncapped.contains(c->address) && perAddress_[c->address] >= limits_.perAddress)) {
    lock.unlock();
    close(sock);
    return true;
  }
  ++perAddress_[c->address];
  open_[sock] = c;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  event.data.fd = sock;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, sock, &event);
  return true;
}

void ConnectionServer::Gather() {
  epoll_event events[64];
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    const int count = epoll_wait(epoll_, events, 64, 100);
    for (int i = 0; i < count; ++i) {
      if (events[i].data.fd == wake_) continue;
      std::shared_ptr<Connection> c;
      {
        std::lock_guard lock(mutex_);
        const auto found = open_.find(events[i].data.fd);
        if (found != open_.end()) c = found->second;
      }
      if (c) Receive(c);
    }
    Expire(Clock::now());
  }
}

// The most a request may bring: its head, and a body with its chunk framing.
size_t ConnectionServer::GatherLimit() const {
  return limits_.headBytes + 2 * limits_.bodyBytes + kReceiveChunk;
}

void ConnectionServer::Receive(const std::shared_ptr<Connection>& c) {
  const size_t most = GatherLimit();
  char chunk[kReceiveChunk];
  while (c->in.size() < most) {
    const ssize_t got = recv(c->fd, chunk, sizeof chunk, 0);
    if (got > 0) {
      if (!c->started) c->since = Clock::now();
      c->started = true;
      c->in.append(chunk, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    return Close(c);  // the peer closed, or the connection broke
  }
  switch (Examine(*c)) {
    case Head::Complete:
      return Dispatch(c);
    case Head::Refused:
      SendAll(c->fd, headRefusal_);
      return Close(c);
    case Head::Partial:
      return Park(c);
  }
}

// Whether the request at the front of the gathered bytes can be answered:
// its head has arrived within the caps, and so has a body of announced length.
ConnectionServer::Head ConnectionServer::Examine(Connection& c) const {
  const std::string_view bytes(c.in);
  const size_t crlf = bytes.find("\r\n\r\n"), lf = bytes.find("\n\n");
  const size_t end = std::min(crlf == std::string_view::npos ? crlf : crlf + 4,
                              lf == std::string_view::npos ? lf : lf + 2);
  const std::string_view head = bytes.substr(0, std::min(end, bytes.size()));
  const auto lines = std::count(head.begin(), head.end(), '\n');
  if (head.size() > limits_.headBytes || lines > limits_.headLines + 2) return Head::Refused;
  if (end == std::string_view::npos) return Head::Partial;
  c.expected = 0;
  // A body in chunks is gathered too, up to its last chunk or until it is
  // more than a body may be (the worker then refuses it).
  if (HeaderValue(head, "Transfer-Encoding")) {
    const std::string_view chunks = bytes.substr(end);
    const bool last =
        chunks.starts_with("0\r\n\r\n") || chunks.find("\r\n0\r\n\r\n") != std::string_view::npos;
    return last || bytes.size() >= GatherLimit() ? Head::Complete : Head::Partial;
  }
  size_t body = 0;
  if (const auto length = HeaderValue(head, "Content-Length")) {
    const auto [p, error] = std::from_chars(length->data(), length->data() + length->size(), body);
    if (error != std::errc() || p != length->data() + length->size()) return Head::Complete;
    if (body > limits_.bodyBytes) return Head::Complete;  // refused by the library unread
  }
  c.expected = end + body;
  // A client that sends its body only once told to go on is told so by the worker.
  if (HeaderValue(head, "Expect")) return Head::Complete;
  return bytes.size() >= c.expected ? Head::Complete : Head::Partial;
}

void ConnectionServer::Dispatch(const std::shared_ptr<Connection>& c) {
  {
    std::lock_guard lock(mutex_);
    c->busy = true;
    ready_.push_back(c);
  }
  readyChanged_.notify_one();
}

void ConnectionServer::Answer() {
  for (;;) {
    std::shared_ptr<Connection> c;
    {
      std::unique_lock lock(mutex_);
      readyChanged_.wait(lock, [&] { return stopping_ || !ready_.empty(); });
      if (ready_.empty()) return;
      c = std::move(ready_.front());
      ready_.pop_front();
    }
    Serve(c);
  }
}

void ConnectionServer::Serve(const std::shared_ptr<Connection>& c) {
  for (;;) {
    const size_t limit = GatherLimit();
    RequestStream stream(*c, c->since + std::chrono::seconds(limits_.requestSeconds), limit);
    bool stopping = false;
    {
      std::lock_guard lock(mutex_);
      stopping = stopping_;
    }
    const bool last = ++c->served >= limits_.requestsPerConnection || stopping;
    bool closedByPeer = false;
    const bool answered = process_request(stream, last, closedByPeer, [](httplib::Request&) {});
    stream.Flush();
    // A body left unread (refused, or of unknown length) would be taken for the next request.
    const bool whole = c->expected != 0 && stream.Read() == c->expected;
    if (!answered || closedByPeer || last || stream.failed || !whole) return Close(c);
    c->in.erase(0, stream.Read());
    c->since = Clock::now();
    c->started = !c->in.empty();
    Head next = Examine(*c);
    if (next == Head::Partial && Linger(*c)) next = Examine(*c);
    if (next == Head::Complete) continue;
    if (next == Head::Refused) {
      SendAll(c->fd, headRefusal_);
      return Close(c);
    }
    return Park(c);
  }
}

// A client that sends its next request at once (most do, on a kept-alive
// connection) is answered by the same thread without a trip through the
// gathering thread, as long as no other request is waiting for a worker.
bool ConnectionServer::Linger(Connection& c) {
  {
    std::lock_guard lock(mutex_);
    if (!ready_.empty() || stopping_) return false;
  }
  pollfd wait{c.fd, POLLIN, 0};
  if (poll(&wait, 1, kLingerMs) <= 0) return false;
  char chunk[kReceiveChunk];
  const ssize_t got = recv(c.fd, chunk, sizeof chunk, 0);
  if (got <= 0) return false;  // the gathering thread sees the close
  c.in.append(chunk, static_cast<size_t>(got));
  c.started = true;
  return true;
}

void ConnectionServer::Park(const std::shared_ptr<Connection>& c) {
  // A client that sends its head and body in two writes holds the body back
  // until the head is acknowledged: acknowledge it now, not 40 ms later.
  if (c->started) setsockopt(c->fd, IPPROTO_TCP, TCP_QUICKACK, &kOn, sizeof kOn);
  std::lock_guard lock(mutex_);
  c->busy = false;
  if (c->closed) return;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
  event.data.fd = c->fd;
  epoll_ctl(epoll_, EPOLL_CTL_MOD, c->fd, &event);
}

void ConnectionServer::Close(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(mutex_);
  if (c->closed) return;
  c->closed = true;
  epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
  shutdown(c->fd, SHUT_RDWR);
  close(c->fd);
  open_.erase(c->fd);
  if (--perAddress_[c->address] <= 0) perAddress_.erase(c->address);
}

// A request that does not arrive in its time, or an idle connection kept too
// long, is closed.
void ConnectionServer::Expire(Time now) {
  std::vector<std::shared_ptr<Connection>> late;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [fd, c] : open_) {
      const int seconds = c->started ? limits_.requestSeconds : limits_.idleSeconds;
      if (!c->busy && now - c->since > std::chrono::seconds(seconds)) late.push_back(c);
    }
  }
  for (const auto& c : late) Close(c);
}
