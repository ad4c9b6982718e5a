#pragma once

#include <string>

// One game per folder: an exclusive lock on "tessara.lock" in the working
// folder, held for the life of the process. The system drops it when the
// process ends in any way, so a lock file left by a crashed copy blocks nobody.
class InstanceLock {
 public:
  enum class State {
    Held,         // this process holds the folder
    Busy,         // another running copy holds it
    Unavailable,  // no lock file can be made (no writable folder): nothing to guard
  };

  static constexpr const char* kFileName = "tessara.lock";

  explicit InstanceLock(const std::string& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

// What a second copy says before it leaves.
inline constexpr const char* kAlreadyRunningText =
    "このフォルダでは、すでに「Tessara」が起動しています。";
