/*
 * Resolves read-only files against DataDir; when that is empty, both ini paths are equal and one
 * file is read.
 */
#include "records/data_file.h"

#include "records/records_state.h"

std::string DataFile(const RecordsState& records, const std::string& name) {
  const std::string& dir = records.DataDir;
  return dir.empty() ? name : dir + "/" + name;
}

IniValues ReadGameSettings(const RecordsState& records) {
  return ReadLayeredIni(DataFile(records, kIniFileName), kIniFileName);
}
