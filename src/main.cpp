#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "frontend/launcher_app.h"
#include "platform/headless_runner.h"

namespace {

int Run(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return RunHeadless(argc, argv);
  }
  return RunLauncher(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (and the old file stay) instead of
  // ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessara: %s\n", error.what());
    return 3;
  }
}
