#include "records/record_file.h"

#include "play/game.h"
#include "records/file_io.h"
#include "records/proof.h"

namespace {

// The length of the files written before the proof code was kept.
constexpr long kCodelessFileBytes = 150;
constexpr int32_t kRewardScore = 300;

void StoreRecordCode(RecordTable& table) {
  table.SetRecordCode(std::to_string(MakeProofCode(table.RowScore(1))));
}

}  // namespace

std::string RecordFileName(int practiceMode) {
  return practiceMode == 0 ? "tivx_sht.dat" : "rensyu.dat";
}

void LoadRecords(Game& g) {
  RecordTable& table = g.records.Table;
  const std::string name = RecordFileName(g.s.PracticeMode);
  const long read = ReadFileInto(name, table.Bytes.data(), table.Bytes.size());
  if (read < 0) {
    // An unreadable file counts as missing.
    SetDefaultRows(table);
    SaveRecords(g);
  } else {
    // An old codeless normal table is upgraded once, unless a ranking page
    // was already made from it.
    if (g.s.PracticeMode == 0 && read == kCodelessFileBytes && !FileExists("score.htm")) {
      StoreRecordCode(table);
      SaveRecords(g);
    }
    g.s.FifthPlaceScore = table.RowScore(kRecordRows);
  }
  if (g.s.PracticeMode == 0 && table.RowScore(1) >= kRewardScore) g.records.RewardUnlocked = 1;
}

void SaveRecords(Game& g) {
  RecordTable& table = g.records.Table;
  const std::string name = RecordFileName(g.s.PracticeMode);
  // Only a missing file brings back the default rows; a file that exists but
  // refuses writing keeps the table in memory as it is.
  if (!FileExists(name)) SetDefaultRows(table);
  if (g.s.PracticeMode == 0) StoreRecordCode(table);
  WriteFileFrom(name, table.Bytes.data(), table.Bytes.size(), WriteOpen::CreateIfMissing);
  g.s.FifthPlaceScore = table.RowScore(kRecordRows);
}
