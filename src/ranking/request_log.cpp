/*
 * Builds each log line as one string, which Emit then writes and flushes under a mutex, so lines
 * of different threads do not mix. Write passes method and path through PrintableText, so a space
 * or line break in them cannot split a field or start a line.
 */
#include "ranking/request_log.h"

#include <ctime>

#include "ranking/ranking_pages.h"

namespace {

std::string Now() {
  return UtcText(std::time(nullptr), "%Y-%m-%dT%H:%M:%SZ");
}

}  // namespace

std::string PrintableText(const std::string& text, size_t limit) {
  std::string out;
  for (char c : text) {
    if (out.size() >= limit) break;
    const auto byte = static_cast<unsigned char>(c);
    // '%' is escaped as well, so an escape cannot be mistaken for text that was sent: "a b%"
    // becomes "a%20b%25".
    if (byte > 0x20 && byte < 0x7F && c != '%') {
      out += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    }
  }
  return out;
}

void RequestLog::Write(const std::string& addressToken, const std::string& method,
                       const std::string& path, int status, size_t bytes, long milliseconds) {
  // A negative duration is written as "-ms".
  const std::string line =
      Now() + " " + addressToken + " " + PrintableText(method, 16) + " " +
      PrintableText(path, 200) + " " + std::to_string(status) + " " + std::to_string(bytes) + " " +
      (milliseconds < 0 ? std::string("-") : std::to_string(milliseconds)) + "ms\n";
  Emit(line);
}

void RequestLog::Note(const std::string& text) {
  Emit(Now() + " tessara-ranking: " + text + "\n");
}

void RequestLog::Emit(const std::string& line) {
  std::lock_guard lock(mutex_);
  std::fputs(line.c_str(), out_);
  std::fflush(out_);
}
