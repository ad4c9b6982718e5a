#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

// At most `perMinute` posts for one key (an address, an identifier) in each
// minute of the clock. Counts live in this process only, so every process of
// a shared database keeps its own; they are forgotten a minute later.
class RateLimiter {
 public:
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

  // Counts one post; false when the key has used up this minute.
  bool Allow(const std::string& key, int64_t nowSeconds);
  // Whether the key has a post left this minute, without counting one.
  bool Left(const std::string& key, int64_t nowSeconds);

 private:
  struct Window {
    int64_t minute = 0;
    int count = 0;
  };

  void ForgetOld(int64_t minute);

  const int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  int64_t lastSweep_ = 0;
};
