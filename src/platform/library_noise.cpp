/*
 * Keeps the noise setting and points standard error at /dev/null for a StderrHush's lifetime.
 */
#include "platform/library_noise.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool noiseWanted = false;

}  // namespace

void LetLibraryNoiseThrough(bool verbose) {
  noiseWanted = verbose;
}

bool LibraryNoiseWanted() {
  return noiseWanted;
}

StderrHush::StderrHush() {
  if (noiseWanted) return;
  std::fflush(stderr);
  const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
  ::close(sink);
}

StderrHush::~StderrHush() {
  if (saved_ < 0) return;
  // Text still buffered from the hushed time must go to /dev/null before the real stream returns.
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}
