/*
 * Turns the command line into one kind of run and its outcome into the exit code: 0 after help or
 * version, 2 for bad window options, 3 for an exception that reaches main. The two runners' own
 * results pass through unchanged.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "frontend/launcher_app.h"
#include "frontend_common/command_line.h"
#include "headless/headless_runner.h"

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  switch (KindOfCommand(args)) {
    case CommandKind::Help:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandKind::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandKind::Headless:
      // Gets the raw arguments, program name included, unlike `args`.
      return RunHeadless(argc, argv);
    case CommandKind::Window:
      // Only a window run goes on past the switch.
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
