#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct RecordsState;
struct RecordTable;

// "tivx_sht.dat" for normal play (0), "rensyu.dat" for the easy setting (1).
std::string RecordFileName(int practiceMode);

// Reads the table of the mode (making the file with the default rows when
// there is none); updates FifthPlaceScore and RewardUnlocked.
void LoadRecords(RecordsState& records, int32_t practiceMode);

// Writes the table to the file of the mode, with the proof code of
// its first place in normal play; updates FifthPlaceScore. Returns false when
// the file could not be written (the table in memory stays as it is).
bool SaveRecords(RecordsState& records, int32_t practiceMode);

// Changes the table as the file holds it now, so that a record another game
// wrote meanwhile is kept: under the file's lock the file is read again (the
// default rows when it is missing, the table in memory when it cannot be
// read), `change` is applied, and the result is written when `change` returns
// true and becomes the table in memory. `fileBytes` is the length of the file
// read, or -1. Returns false when a write failed.
using RecordChange = std::function<bool(RecordTable& table, long fileBytes)>;
bool UpdateRecords(RecordsState& records, int32_t practiceMode, const RecordChange& change);
