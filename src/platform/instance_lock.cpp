/*
 * Takes the folder's lock file without waiting and keeps the descriptor open, since closing it
 * gives up the lock.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

InstanceLock::InstanceLock(const std::string& folder) {
  if (folder.empty()) return;
  const std::string path = folder + "/" + kFileName;
  // Never follow a link, and never block on a FIFO put in its place.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st {};
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd_);
    // Marks the descriptor as closed, so the destructor does not close it again.
    fd_ = -1;
  }
  if (fd_ < 0) return;
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  // Only EWOULDBLOCK means another holder; other errors count as Unavailable.
  state_ = result == 0 ? State::Held : errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}
