#include "records/record_entry.h"

#include "game/game.h"
#include "records/cp932.h"
#include "records/messages.h"
#include "records/record_file.h"
#include "records/text_util.h"
#include "records/trace_file.h"

std::string CutName(const std::string& cp932) {
  size_t end = 0;
  while (end < cp932.size()) {
    const size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > static_cast<size_t>(kNameBytes) || end + width > cp932.size()) break;
    end += width;
  }
  return cp932.substr(0, end);
}

namespace {

// Enters `rowText` below every row that `score` does not beat; the row entered
// (1..5), or 0.
int EnterRow(RecordTable& table, int32_t score, const std::string& rowText) {
  const RecordTable old = table;
  int entered = 0;
  for (int row = 1; row <= kRecordRows && entered == 0; ++row) {
    if (score > old.RowScore(row)) entered = row;
  }
  if (entered == 0) return 0;
  for (int row = entered; row < kRecordRows; ++row) table.SetRowText(row + 1, old.RowText(row));
  table.SetRowText(entered, rowText);
  return entered;
}

}  // namespace

int RegisterRecord(Game& g, const std::string& name) {
  const std::string rowText = RowTextFor(g.s.Score, CutName(Cp932FromUtf8(DropControls(name))));
  int entered = 0;
  bool traceKept = true;
  // Entered into the table as the file holds it now, so that the records of
  // other games played meanwhile stay.
  const bool kept = UpdateRecords(g, [&](RecordTable& table, long) {
    entered = EnterRow(table, g.s.Score, rowText);
    if (entered == 1 && g.s.ReplayMode == 0) traceKept = SaveTrace(g);
    return entered != 0;
  });
  if (!kept || !traceKept) g.host->MessageBox(messages::kRecordNotKept, messages::kAppCaption);
  g.s.Score = 0;
  return entered;
}
