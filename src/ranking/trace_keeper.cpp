/*
 * Stores each trace as one file named by its entry number. Every access asks first for a folder
 * and a positive number, so without a folder the calls simply report failure or nothing.
 */
#include "ranking/trace_keeper.h"

#include <filesystem>
#include <system_error>

#include "ports/file_io.h"
#include "records/trace_file.h"

TraceKeeper::TraceKeeper(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code error;
  // A folder that cannot be made does not throw here.
  std::filesystem::create_directories(folder_, error);
}

std::string TraceKeeper::FileOf(int64_t entryNo) const {
  return folder_ + "/" + std::to_string(entryNo) + ".tr";
}

bool TraceKeeper::Keep(int64_t entryNo, const std::string& traceBytes) {
  return Keeps() && entryNo > 0 && ReplaceFile(FileOf(entryNo), traceBytes);
}

bool TraceKeeper::Has(int64_t entryNo) const {
  return Keeps() && entryNo > 0 && IsPlainFile(FileOf(entryNo));
}

std::optional<std::string> TraceKeeper::Read(int64_t entryNo) const {
  std::string bytes;
  // Has accepts a file of another length; Read does not.
  if (!Has(entryNo) || ReadWholeFile(FileOf(entryNo), kTraceFileBytes, bytes) != ReadStatus::Ok ||
      bytes.size() != kTraceFileBytes) {
    return std::nullopt;
  }
  return bytes;
}
