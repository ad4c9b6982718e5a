#pragma once

#include <string>

#include "records/ini_file.h"

struct RecordsState;

constexpr const char* kIniFileName = "tessara.ini";

// The path of a file the game only reads (pictures, palette, sounds, music,
// stage script, texts): in the data folder when one is set, else by its bare
// name in the working folder.
std::string DataFile(const RecordsState& records, const std::string& name);

// The game's settings: the shipped "tessara.ini" of the data folder with the
// player's own one in the working folder laid over it, key by key. The
// player's file holds only what the player changed.
IniValues ReadGameSettings(const RecordsState& records);
