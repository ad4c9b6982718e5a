/*
 * Turns a score and a typed name into a row and finds its place in the table. The row text is made
 * first; the placing runs inside the callback of UpdateRecords, so it is judged against the rows
 * the file holds at that moment.
 */
#include "records/record_entry.h"

#include "records/cp932.h"
#include "records/record_file.h"
#include "records/records_state.h"
#include "records/text_util.h"

std::string CutName(const std::string& cp932) {
  size_t end = 0;
  while (end < cp932.size()) {
    const size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    // A pair that would cross the limit is left out whole: 15 single bytes and then a pair give 15
    // bytes, not 16.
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
    // A tie stays below the older record: 80 against 100, 80, 60 enters row 3.
    if (score > old.RowScore(row)) entered = row;
  }
  if (entered == 0) return 0;
  // Rows move down from the untouched copy, and the old fifth row drops out.
  for (int row = entered; row < kRecordRows; ++row) table.SetRowText(row + 1, old.RowText(row));
  table.SetRowText(entered, rowText);
  return entered;
}

}  // namespace

RecordEntry EnterRecord(RecordsState& records, int32_t practiceMode, int32_t score,
                        const std::string& name, const std::function<bool()>& firstPlace) {
  const std::string rowText = RowTextFor(score, CutName(Cp932FromUtf8(DropControls(name))));
  RecordEntry entry;
  bool firstKept = true;
  const bool written = UpdateRecords(records, practiceMode, [&](RecordTable& table, long) {
    entry.row = EnterRow(table, score, rowText);
    if (entry.row == 1) firstKept = firstPlace();
    // False leaves the file unwritten when no row was beaten.
    return entry.row != 0;
  });
  entry.kept = written && firstKept;
  return entry;
}
