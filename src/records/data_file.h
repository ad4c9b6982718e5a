#pragma once

#include <string>

struct RecordsState;

constexpr const char* kIniFileName = "tessara.ini";

// The path of a file the game only reads (pictures, palette, sounds, music,
// stage script, texts): in the data folder when one is set, else by its bare
// name in the working folder.
std::string DataFile(const RecordsState& records, const std::string& name);

// A read-only file the player may override with a copy of their own in the
// working folder (tessara.ini): that copy when it exists, else DataFile().
std::string OwnOrDataFile(const RecordsState& records, const std::string& name);
