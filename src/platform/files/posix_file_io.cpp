// The POSIX side of records/file_io.h: every open, read, write, rename and
// lock the game does on its own files.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "ports/file_io.h"

namespace {

// Closes the descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and tells whether the last writes reached the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) == 0;
  }

 private:
  int fd_;
};

// O_NONBLOCK keeps a FIFO from blocking the open; it means nothing for the
// regular files that pass the check after it.
int OpenRegularForReading(const std::string& name, bool followLink = true) {
  const int fd = ::open(
      name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

size_t ReadUpTo(int fd, char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

ReadStatus ReadWholeOpenFile(int fd, size_t limit, std::string& bytes) {
  FileHandle file(fd);
  if (file.get() < 0) return ReadStatus::Missing;
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return ReadStatus::Missing;
  if (static_cast<unsigned long long>(st.st_size) > limit) return ReadStatus::TooLarge;
  // The size is only a hint: the file may grow while it is read. The buffer
  // starts at the size (one byte more shows growth) rather than at the limit:
  // zeroing a limit of megabytes for every small file is what reading cost.
  size_t done = 0;
  size_t capacity = static_cast<size_t>(st.st_size) + 1;
  for (;;) {
    bytes.resize(capacity);
    done += ReadUpTo(file.get(), bytes.data() + done, capacity - done);
    if (done < capacity || capacity > limit) break;
    capacity = std::min(limit + 1, capacity * 2);
  }
  bytes.resize(done);
  if (bytes.size() > limit) {
    bytes.clear();
    return ReadStatus::TooLarge;
  }
  return ReadStatus::Ok;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

constexpr char kTemporaryMark[] = ".tmp";

// A name of our own beside the target, NAME.tmpPID_N; O_EXCL makes sure it is
// a new file.
int CreateTemporary(const std::string& name, std::string& tempName) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = name + kTemporaryMark + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const int fd =
        ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Only a regular file or a link (which the rename replaces) may be in the way.
bool MayReplace(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

void SyncFolder(const std::string& name) {
  FileHandle folder(::open(FolderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id when `name` is one of our temporaries, else 0.
long TemporaryOwner(const std::string& name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const size_t pidAt = mark + sizeof kTemporaryMark - 1;
  const size_t underscore = name.find('_', pidAt);
  if (underscore == std::string::npos) return 0;
  const std::string pid = name.substr(pidAt, underscore - pidAt);
  if (!AllDigits(pid) || pid.size() > 9 || !AllDigits(name.substr(underscore + 1))) return 0;
  return std::stol(pid);
}

bool ProcessGone(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

bool FileExists(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0;
}

bool IsPlainFile(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long ReadFileInto(const std::string& name, uint8_t* buffer, size_t size) {
  FileHandle file(OpenRegularForReading(name));
  if (file.get() < 0) return -1;
  return static_cast<long>(ReadUpTo(file.get(), reinterpret_cast<char*>(buffer), size));
}

long ReadKeptFileInto(const std::string& name, uint8_t* buffer, size_t size) {
  FileHandle file(OpenRegularForReading(name, false));
  if (file.get() < 0) return -1;
  return static_cast<long>(ReadUpTo(file.get(), reinterpret_cast<char*>(buffer), size));
}

ReadStatus ReadWholeFile(const std::string& name, size_t limit, std::string& bytes) {
  bytes.clear();
  return ReadWholeOpenFile(OpenRegularForReading(name), limit, bytes);
}

ReadStatus ReadKeptWholeFile(const std::string& name, size_t limit, std::string& bytes) {
  bytes.clear();
  return ReadWholeOpenFile(OpenRegularForReading(name, false), limit, bytes);
}

bool ReplaceFile(const std::string& name, const std::string& bytes) {
  if (!MayReplace(name)) return false;
  std::string tempName;
  FileHandle temp(CreateTemporary(name, tempName));
  if (temp.get() < 0) return false;
  const bool written = WriteAll(temp.get(), bytes.data(), bytes.size()) && ::fsync(temp.get()) == 0;
  if (!temp.Close() || !written || !MayReplace(name) ||
      ::rename(tempName.c_str(), name.c_str()) != 0) {
    ::unlink(tempName.c_str());
    return false;
  }
  SyncFolder(name);
  return true;
}

bool WriteFileFrom(const std::string& name, const uint8_t* data, size_t size) {
  std::string bytes;
  if (ReadKeptWholeFile(name, kKeptTailLimit, bytes) != ReadStatus::Ok || bytes.size() < size) {
    bytes.resize(size);
  }
  bytes.replace(0, size, reinterpret_cast<const char*>(data), size);
  return ReplaceFile(name, bytes);
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else
  // The browser's file system has no renameat2, and only the one page's game
  // in it: nothing can take the name between the look and the rename.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0 || errno != ENOENT) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool UpdateFileLocked(const std::string& name, size_t limit, const FileChange& change) {
  // Without a lock (a read-only folder, something odd in the lock's place)
  // the update still happens: only a meeting with another game is unguarded.
  const std::string lockName = name + ".lock";
  FileHandle lock(
      ::open(lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
  struct stat st {};
  if (lock.get() >= 0 && ::fstat(lock.get(), &st) == 0 && S_ISREG(st.st_mode)) {
    while (::flock(lock.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // The file is the game's own: a link in its place is never read.
  std::string bytes;
  std::optional<std::string> current;
  if (ReadKeptWholeFile(name, limit, bytes) == ReadStatus::Ok) current = std::move(bytes);
  const std::optional<std::string> next = change(current);
  return !next || ReplaceFile(name, *next);
}

OutputFile::~OutputFile() {
  Abandon();
}

bool OutputFile::Open(const std::string& name) {
  Abandon();
  failed_ = false;
  name_ = name;
  if (!MayReplace(name)) return false;
  fd_ = CreateTemporary(name, tempName_);
  return fd_ >= 0;
}

bool OutputFile::Write(const void* data, size_t size) {
  if (fd_ < 0 || failed_) return false;
  failed_ = !WriteAll(fd_, static_cast<const char*>(data), size);
  return !failed_;
}

int64_t OutputFile::Seek(int64_t offset, int whence) {
  if (fd_ < 0) return -1;
  return ::lseek(fd_, offset, whence);
}

bool OutputFile::Commit() {
  if (fd_ < 0) return false;
  const bool written = !failed_ && ::fsync(fd_) == 0;
  const int fd = fd_;
  fd_ = -1;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || !MayReplace(name_) ||
      ::rename(tempName_.c_str(), name_.c_str()) != 0) {
    ::unlink(tempName_.c_str());
    return false;
  }
  SyncFolder(name_);
  return true;
}

void OutputFile::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(tempName_.c_str());
}

void RemoveStrayTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long owner = TemporaryOwner(name);
    if (owner > 0 && ProcessGone(owner)) ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}
