#pragma once

#include <string>

struct Game;

// "tivx_sht.dat" for normal play (0), "rensyu.dat" for the easy setting (1).
std::string RecordFileName(int practiceMode);

// Reads the table of the current mode (making the file with the default rows
// when there is none); updates FifthPlaceScore and RewardUnlocked.
void LoadRecords(Game& g);

// Writes the table to the file of the current mode, with the proof code of
// its first place in normal play; updates FifthPlaceScore.
void SaveRecords(Game& g);
