#pragma once

struct WindowOptions;

// Runs the game with its launcher window until the launcher is closed;
// returns the process exit code.
int RunLauncher(const char* programName, const WindowOptions& options);
