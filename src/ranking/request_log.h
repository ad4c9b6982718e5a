#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// One line per request on the service's log (standard error, so the system's
// journal keeps it): time, address token, method, path, status, bytes sent and
// milliseconds taken. Addresses appear only as a keyed-hash token; the path
// is cut and stripped of anything unprintable, so no request can forge lines.
class RequestLog {
 public:
  explicit RequestLog(std::FILE* out) : out_(out) {}

  void Write(const std::string& addressToken, const std::string& method, const std::string& path,
             int status, size_t bytes, long milliseconds);
  // A line of the service itself (start, stop, failures).
  void Note(const std::string& text);

 private:
  void Emit(const std::string& line);

  std::FILE* out_;
  std::mutex mutex_;
};

// The text with every byte outside printable ASCII as "%XX", at most `limit` bytes of it.
std::string PrintableText(const std::string& text, size_t limit);
