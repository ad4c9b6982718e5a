#pragma once

#include <string>

#include "ports/user_folder.h"

struct RecordsState;

// The user file: the installation's identifier, a zero byte, zero fill.
constexpr int kUserFileBytes = 256;
constexpr const char* kUserFileName = "tessara.usr";

// Sets ProgramDir and makes it the working directory; false when that fails.
bool EnterProgramDir(RecordsState& records, const std::string& dir);

// Sets SystemDir to UserDataDir(), the folder that keeps the user file
// (creating the folder when missing), and UserId from the user file there,
// making both the identifier and the file when there is none. Failures are silent: an identifier
// made in this run is still used for it.
void LoadUserFile(RecordsState& records);
