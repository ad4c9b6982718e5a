#pragma once

// Runs the game with its launcher window until the launcher is closed;
// returns the process exit code.
int RunLauncher(int argc, char** argv);
