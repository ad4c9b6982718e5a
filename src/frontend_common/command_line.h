#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/option_table.h"

// The options of the window mode (the launcher).
struct WindowOptions {
  bool verbose = false;   // let the libraries' warnings through to standard error
  std::string traceFile;  // replayed in the play window once the launcher is up
};

const std::vector<OptionSpec<WindowOptions>>& WindowOptionTable();

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args,
                                                std::string& error);

// What the first argument asks for before any mode starts.
enum class CommandKind { Window, Headless, Help, Version };
CommandKind KindOfCommand(const std::vector<std::string>& args);

// The two forms of the command, for error messages.
std::string UsageText();
// Every option of both modes.
std::string HelpText();
// "tessara VERSION".
std::string VersionText();
