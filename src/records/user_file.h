#pragma once

#include <string>

struct Game;

// The user file: the installation's identifier, a zero byte, zero fill.
constexpr int kUserFileBytes = 256;
constexpr const char* kUserFileName = "tessara.usr";

// The folder of the running program (however long its path), or "" when the
// system does not say.
std::string FindProgramDir();

// Sets ProgramDir and makes it the working directory; false when that fails.
bool EnterProgramDir(Game& g, const std::string& dir);

// The folder that keeps the user file: $XDG_DATA_HOME/tessara, else
// ~/.local/share/tessara ("" when neither can be told).
std::string UserDataDir();

// Sets SystemDir to UserDataDir() (creating the folder when missing) and
// UserId from the user file there, making both the identifier and the file
// when there is none. Failures are silent: an identifier made in this run is
// still used for it.
void LoadUserFile(Game& g);
