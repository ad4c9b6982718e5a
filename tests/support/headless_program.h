#pragma once

#include <string>

// `tessara --headless` run as a player runs it, in a game folder of the test's own.
struct RunResult {
  bool exited = false;  // false: killed by a signal
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the program with `options` on the game folder `folder`; `prefix` is
// put before it in the shell command (a `ulimit`, a `timeout`).
RunResult RunHeadlessProgram(const std::string& folder, const std::string& options,
                             const std::string& prefix = "");

// A copy of the built game folder without the program and without one file.
std::string FolderWithout(const std::string& missing);
