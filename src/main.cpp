#include <cstdio>
#include <cstring>

#include "platform/headless_runner.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return RunHeadless(argc, argv);
  }
  std::fprintf(stderr, "tessara: the launcher window is not built yet; use --headless\n");
  return 2;
}
