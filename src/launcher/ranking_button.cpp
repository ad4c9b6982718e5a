/*
 * Exports the ranking as a chain of steps that return early, so each step runs only when the ones
 * before it succeeded.
 */
#include "launcher/ranking_button.h"

#include "game/game.h"
#include "ports/page_opener.h"
#include "records/messages.h"
#include "records/ranking_page.h"
#include "records/record_table.h"
#include "world/world_sounds.h"

ExportResult ExportRanking(Game& g, PageOpener& opener) {
  RecordTable table;
  if (!ReadRankingTable(table)) return ExportResult::NoRecordFile;
  // Sounds only once the table has been read, so a click without a record file stays silent.
  PlayEffect(g, g.sound.SndFire);
  if (!ProofMatches(table)) {
    g.host->Beep();
    g.host->MessageBox(messages::kProofRefused, messages::kAppCaption);
    return ExportResult::ProofRefused;
  }
  if (!WriteRankingPage(g.records, table)) {
    g.host->MessageBox(messages::kPageNotWritten, messages::kAppCaption);
    return ExportResult::NotWritten;
  }
  if (!opener.OpenPage(RankingPagePath())) {
    g.host->MessageBox(messages::kCannotSend, messages::kMakerCaption);
    return ExportResult::NotOpened;
  }
  return ExportResult::Opened;
}
