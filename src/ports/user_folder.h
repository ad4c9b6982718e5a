#pragma once

#include <cstdint>
#include <string>

// Where the game runs and for whom, as the operating system tells it. The
// POSIX side lives in src/platform/files/; the core sees only these calls.

// The folder of the running program (however long its path), or "" when the
// system does not say.
std::string FindProgramDir();

// The per-user folder of the game: $XDG_DATA_HOME/tessara, else
// ~/.local/share/tessara ("" when neither can be told).
std::string UserDataDir();

// Makes `dir` the working folder; false when that fails (or `dir` is "").
bool EnterFolder(const std::string& dir);

// The running process's number: tells apart runs started at the same moment.
uint32_t ProcessId();
