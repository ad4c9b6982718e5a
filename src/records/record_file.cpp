#include "records/record_file.h"

#include <algorithm>

#include "ports/file_io.h"
#include "records/proof.h"
#include "records/records_state.h"

namespace {

// The length of the files written before the proof code was kept.
constexpr long kCodelessFileBytes = 150;
constexpr int32_t kRewardScore = 300;

void StoreRecordCode(RecordTable& table) {
  table.SetRecordCode(std::to_string(MakeProofCode(table.RowScore(1))));
}

// The table over the start of the old file's bytes, so a longer tail is kept.
std::string FileImage(const RecordTable& table, std::string old) {
  if (old.size() < table.Bytes.size()) old.resize(table.Bytes.size());
  std::copy(table.Bytes.begin(), table.Bytes.end(), old.begin());
  return old;
}

}  // namespace

std::string RecordFileName(int practiceMode) {
  return practiceMode == 0 ? "tivx_sht.dat" : "rensyu.dat";
}

void LoadRecords(RecordsState& records, int32_t practiceMode) {
  RecordTable& table = records.Table;
  const std::string name = RecordFileName(practiceMode);
  const long read = ReadKeptFileInto(name, table.Bytes.data(), table.Bytes.size());
  if (read < 0) {
    // Something that cannot be read counts as missing, but only a missing
    // file is made anew (unless another game makes it first).
    SetDefaultRows(table);
    if (!FileExists(name))
      UpdateRecords(records, practiceMode,
                    [](RecordTable&, long fileBytes) { return fileBytes < 0; });
  } else if (practiceMode == 0 && read == kCodelessFileBytes && !FileExists("score.htm")) {
    // An old codeless normal table is upgraded once, unless a ranking page
    // was already made from it.
    UpdateRecords(records, practiceMode,
                  [](RecordTable&, long fileBytes) { return fileBytes == kCodelessFileBytes; });
  }
  records.FifthPlaceScore = table.RowScore(kRecordRows);
  if (practiceMode == 0 && table.RowScore(1) >= kRewardScore) records.RewardUnlocked = 1;
}

bool SaveRecords(RecordsState& records, int32_t practiceMode) {
  RecordTable& table = records.Table;
  const std::string name = RecordFileName(practiceMode);
  // Only a missing file brings back the default rows; a file that exists but
  // refuses writing keeps the table in memory as it is.
  if (!FileExists(name)) SetDefaultRows(table);
  if (practiceMode == 0) StoreRecordCode(table);
  records.FifthPlaceScore = table.RowScore(kRecordRows);
  std::string old;
  ReadKeptWholeFile(name, kKeptTailLimit, old);
  return ReplaceFile(name, FileImage(table, old));
}

bool UpdateRecords(RecordsState& records, int32_t practiceMode, const RecordChange& change) {
  const std::string name = RecordFileName(practiceMode);
  RecordTable table = records.Table;
  const bool written = UpdateFileLocked(
      name, kKeptTailLimit,
      [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
        long fileBytes = -1;
        if (bytes) {
          fileBytes = static_cast<long>(std::min(bytes->size(), table.Bytes.size()));
          std::copy_n(bytes->begin(), fileBytes, table.Bytes.begin());
        } else if (!FileExists(name)) {
          SetDefaultRows(table);
        }
        if (!change(table, fileBytes)) return std::nullopt;
        if (practiceMode == 0) StoreRecordCode(table);
        return FileImage(table, bytes.value_or(""));
      });
  records.Table = table;
  records.FifthPlaceScore = table.RowScore(kRecordRows);
  return written;
}
