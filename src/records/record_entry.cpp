#include "records/record_entry.h"

#include "play/game.h"
#include "records/cp932.h"
#include "records/record_file.h"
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

int RegisterRecord(Game& g, const std::string& name) {
  RecordTable& table = g.records.Table;
  const RecordTable old = table;
  int entered = 0;
  for (int row = 1; row <= kRecordRows && entered == 0; ++row) {
    if (g.s.Score > old.RowScore(row)) entered = row;
  }
  if (entered != 0) {
    for (int row = entered; row < kRecordRows; ++row) table.SetRowText(row + 1, old.RowText(row));
    table.SetRowText(entered, RowTextFor(g.s.Score, CutName(Cp932FromUtf8(name))));
    SaveRecords(g);
    if (entered == 1 && g.s.ReplayMode == 0) SaveTrace(g);
  }
  g.s.Score = 0;
  return entered;
}
