/*
 * Holds the window mode's option table, decides which mode or text a command line asks for, and
 * builds the usage, help and version texts. ParseWindowOptions and HelpText read the same table,
 * so an option added there is both parsed and listed.
 */
#include "frontend_common/command_line.h"

#include <algorithm>

#include "frontend_common/headless_options.h"

#ifndef TESSARA_VERSION
#error "TESSARA_VERSION comes from the build"
#endif

const std::vector<OptionSpec<WindowOptions>>& WindowOptionTable() {
  using Value = const std::string&;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<OptionSpec<WindowOptions>> table = {
      {"--verbose", "", "show the warnings of Qt, SDL and FluidSynth on standard error",
       [](WindowOptions& o, Value) { return o.verbose = true; }},
      {"--trace", "FILE", "replay a trace file in the play window, with the replay controls",
       [](WindowOptions& o, Value v) {
         o.traceFile = v;
         // A setter returns whether it accepts the value; an empty file name is refused.
         return !v.empty();
       }},
  };
  return table;
}

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  return ParseOptions(WindowOptionTable(), args, error);
}

CommandKind KindOfCommand(const std::vector<std::string>& args) {
  // Looks through the whole list, so an option is found wherever it stands.
  const auto has = [&](const char* option) {
    return std::find(args.begin(), args.end(), option) != args.end();
  };
  // The order of these tests decides between options given together: "--headless --help" gives
  // Help, and --help also wins over --version.
  if (has("--help") || has("-h")) return CommandKind::Help;
  if (has("--version")) return CommandKind::Version;
  if (has("--headless")) return CommandKind::Headless;
  // Whatever is left counts as window mode, unknown options included.
  return CommandKind::Window;
}

std::string UsageText() {
  return "Usage: tessara [OPTION...]\n"
         "       tessara --headless [OPTION...]\n"
         "Try 'tessara --help' for the options.\n";
}

std::string HelpText() {
  return "Usage: tessara [OPTION...]            the game, with its launcher window\n"
         "       tessara --headless [OPTION...] one play without a window or sound\n"
         "\n"
         "Options of both modes:\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n"
         "\n"
         "Window mode:\n" +
         OptionHelp(WindowOptionTable()) +
         "\n"
         "Headless mode (prints 'passes=P frames=F score=S phase=X hash=H' at the end):\n" +
         OptionHelp(HeadlessOptionTable()) +
         "\n"
         "Keys during a play (besides the game's own, listed by the launcher's controls text):\n"
         "  F11, Alt+Enter  switch between full screen and a window\n"
         "  F12             save the picture shown as a PNG in ~/Pictures/Tessara\n"
         "\n"
         "Exit status: 0 on success, 1 when the game cannot run, 2 on a bad command line.\n";
}

std::string VersionText() {
  // One side of the first + has to be a std::string, since + cannot join two string literals.
  return std::string("tessara ") + TESSARA_VERSION + "\n";
}
