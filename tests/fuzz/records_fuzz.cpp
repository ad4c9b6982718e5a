// The record files: the input is "tivx_sht.dat" and "rensyu.dat". Each table
// is loaded as the launcher loads it, its rows are shown as the record window
// shows them, a new score is entered and saved, and the normal table is
// exported as the ranking page.
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "launcher/ranking_button.h"
#include "launcher/record_registration.h"
#include "records/cp932.h"
#include "records/record_file.h"

namespace {

// Returns the row entered.
int PlayTable(Game& g, int practiceMode, int32_t score) {
  g.s.PracticeMode = practiceMode;
  LoadRecords(g.records, g.s.PracticeMode);
  for (int row = 1; row <= kRecordRows; ++row) {
    Require(Utf8FromCp932(g.records.Table.RowText(row)).size() <= 3 * kRowChars);
    Require(g.records.Table.RowScore(row) >= 0);
  }
  g.world.Score = score;
  const int entered = RegisterRecord(g, "テスト");
  Require(entered >= 0 && entered <= kRecordRows);
  // A short file is kept as it is until a new row is written to it.
  if (entered > 0) {
    Require(std::filesystem::file_size(RecordFileName(practiceMode)) >= kRecordFileBytes);
  }
  return entered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("tivx_sht.dat", data, size);
  WriteFuzzFile("rensyu.dat", data, size);
  std::filesystem::remove("score.htm");
  FuzzGame game;
  Game& g = *game;
  const int32_t score = size > 0 ? data[0] * 40 : 0;
  PlayTable(g, 1, score);
  const bool rewritten = PlayTable(g, 0, score) > 0;
  NoDesktop desktop;
  const ExportResult result = ExportRanking(g, desktop);
  // A table the game has just written carries a proof code that holds.
  Require(result == ExportResult::Opened || (!rewritten && result == ExportResult::ProofRefused));
  return 0;
}
