#pragma once

#include <cstdint>
#include <string>

#include "records/record_table.h"

// What the records side of the game keeps for the whole run.
struct RecordsState {
  // The table of the mode of the last load or save (one mode at a time).
  RecordTable Table;
  // The score a play must beat to enter the table: its fifth row's.
  int32_t FifthPlaceScore = 0;
  // A normal first place of 300 or more has been seen since start-up.
  int32_t RewardUnlocked = 0;
  // The trace file picked in the chooser, a bare name in the game folder.
  std::string TraceFileName;
  // The game folder, made the working directory at start-up: the folder
  // every file the game writes lives in.
  std::string ProgramDir;
  // The folder of the files the game only reads; "" for the working folder.
  std::string DataDir;
  // The folder of the user file.
  std::string SystemDir;
  // The installation's identifier from the user file.
  std::string UserId;
};
