#pragma once

#include <functional>
#include <string>

// Where a run of the game keeps its files.
//
// A copy of the game whose data files lie beside the program and whose folder
// can be written is portable: that folder is both the data folder and the
// working folder, as it always was. Otherwise (an installed copy, with its data
// in ../share/tessara, or a copy on a read-only share) the files the game
// writes go to the per-user folder, and the data folder is only read.
struct GamePlace {
  std::string dataDir;  // the files the game only reads
  std::string workDir;  // the files it writes; "" when no writable place exists
};

constexpr const char* kInstalledDataSuffix = "../share/tessara";

bool IsWritableFolder(const std::string& dir);

// The data folder of a program in `programDir`: that folder itself when it
// holds the stage script, else the installed layout's ../share/tessara when
// that does, else the program's folder (whose missing files are then reported
// as they are opened).
std::string FindDataDir(const std::string& programDir);

// `userDir` is the per-user folder (UserDataDir()); it is made when needed.
GamePlace FindGamePlace(const std::string& programDir, const std::string& userDir,
                        const std::function<bool(const std::string&)>& writable = IsWritableFolder);

// Makes the working folder the current directory and records both folders in
// the game. With no writable place, the current directory is one where nothing
// can be written, so that no save claims to have happened.
struct Game;
bool EnterGamePlace(Game& g, const GamePlace& place);
