#include "ranking/rate_limiter.h"

#include <iterator>

bool RateLimiter::Allow(const std::string& key, int64_t nowSeconds) {
  const int64_t minute = nowSeconds / 60;
  std::lock_guard lock(mutex_);
  ForgetOld(minute);
  Window& window = windows_[key];
  if (window.minute != minute) window = {minute, 0};
  if (window.count >= perMinute_) return false;
  ++window.count;
  return true;
}

// Once a minute the windows of earlier minutes go, so a flood of new keys
// cannot grow the table for longer than that.
void RateLimiter::ForgetOld(int64_t minute) {
  if (minute == lastSweep_) return;
  lastSweep_ = minute;
  for (auto it = windows_.begin(); it != windows_.end();) {
    it = it->second.minute < minute ? windows_.erase(it) : std::next(it);
  }
}

bool RateLimiter::Left(const std::string& key, int64_t nowSeconds) {
  std::lock_guard lock(mutex_);
  const auto found = windows_.find(key);
  return found == windows_.end() || found->second.minute != nowSeconds / 60 ||
         found->second.count < perMinute_;
}
