#include <cstdio>
#include <string>
#include <vector>

#include "frontend/launcher_app.h"
#include "platform/command_line.h"
#include "platform/headless_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  switch (KindOfCommand(args)) {
    case CommandKind::Help:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandKind::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandKind::Headless:
      return RunHeadless(argc, argv);
    case CommandKind::Window:
      break;
  }
  std::string error;
  const auto options = ParseWindowOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tessara: %s\n%s", error.c_str(), UsageText().c_str());
    return 2;
  }
  return RunLauncher(argv[0], *options);
}
