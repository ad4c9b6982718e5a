#include "platform/desktop_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Runs in the forked child: starts the opener in a grandchild, so the browser
// is nobody's child to wait for, and reports an exec failure through `report`.
[[noreturn]] void LaunchDetached(const std::string& path, int report) {
  const pid_t grandchild = ::fork();
  if (grandchild == 0) {
    ::setsid();
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr};
    ::execvp(argv[0], argv);
    const char failed = 1;
    [[maybe_unused]] const ssize_t n = ::write(report, &failed, 1);
    ::_exit(127);
  }
  if (grandchild < 0) {
    const char failed = 1;
    [[maybe_unused]] const ssize_t n = ::write(report, &failed, 1);
  }
  ::_exit(0);
}

}  // namespace

bool DesktopOpener::OpenPage(const std::string& path) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    LaunchDetached(path, pipeFds[1]);
  }
  ::close(pipeFds[1]);
  if (child < 0) {
    ::close(pipeFds[0]);
    return false;
  }
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes without a byte once exec has replaced the grandchild.
  char failed = 0;
  ssize_t n;
  while ((n = ::read(pipeFds[0], &failed, 1)) < 0 && errno == EINTR) {
  }
  ::close(pipeFds[0]);
  return n == 0;
}
