#pragma once

// Keeps the audio thread out while the game thread changes what it mixes.
class AudioLock {
 public:
  virtual ~AudioLock() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

// For mixers driven by hand (tests, benchmarks): nothing runs concurrently.
class NoAudioLock : public AudioLock {
 public:
  void Lock() override {}
  void Unlock() override {}
};

class AudioLockGuard {
 public:
  explicit AudioLockGuard(AudioLock& lock) : lock_(lock) { lock_.Lock(); }
  ~AudioLockGuard() { lock_.Unlock(); }
  AudioLockGuard(const AudioLockGuard&) = delete;
  AudioLockGuard& operator=(const AudioLockGuard&) = delete;

 private:
  AudioLock& lock_;
};
