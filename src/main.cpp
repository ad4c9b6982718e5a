#include <cstring>

#include "frontend/launcher_app.h"
#include "platform/headless_runner.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return RunHeadless(argc, argv);
  }
  return RunLauncher(argc, argv);
}
