/*
 * Moves blocks of bytes through POSIX descriptors, looping because one read or write may handle
 * fewer bytes than asked and a signal may interrupt it.
 */
#include "records/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool FileExists(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0;
}

long ReadFileInto(const std::string& name, uint8_t* buffer, size_t size) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the file; an error midway also stops here, so the count covers just the
    // bytes that arrived.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  return static_cast<long>(done);
}

bool WriteFileFrom(const std::string& name, const uint8_t* data, size_t size, WriteOpen mode) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 && mode == WriteOpen::CreateIfMissing && errno == ENOENT) {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  }
  if (fd < 0) return false;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // A late write error may first show at close, so its result counts as well as the byte count.
  const bool closed = ::close(fd) == 0;
  return closed && done == size;
}
