/*
 * Builds paths as plain strings from DataDir; only OwnOrDataFile looks at the disk, and the path
 * returned may name no file.
 */
#include "records/data_file.h"

#include "ports/file_io.h"
#include "records/records_state.h"

std::string DataFile(const RecordsState& records, const std::string& name) {
  const std::string& dir = records.DataDir;
  return dir.empty() ? name : dir + "/" + name;
}

std::string OwnOrDataFile(const RecordsState& records, const std::string& name) {
  return FileExists(name) ? name : DataFile(records, name);
}
