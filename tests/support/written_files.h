#pragma once

#include <string>

// True for what a run of the game writes into its folder (records, settings,
// traces, the ranking page, locks). Runs from the build folder leave them
// there, so a test's own game folder never takes them from it. The scripts
// follow the same list, copy_game_files in scripts/game_files.sh.
bool WrittenByTheGame(const std::string& name);
