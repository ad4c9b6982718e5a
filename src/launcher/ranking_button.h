#pragma once

struct Game;
class PageOpener;

enum class ExportResult {
  NoRecordFile,  // nothing happened
  ProofRefused,  // the table was altered; nothing written
  NotWritten,    // "score.htm" could not be written
  NotOpened,     // written, but the desktop would not open it
  Opened,
};

// The ranking button: reads "tivx_sht.dat" (whatever the mode), checks its
// proof code, writes "score.htm" (CP932, CR LF) and hands it to `opener`.
// Refusals and failures are shown through the host's message box.
ExportResult ExportRanking(Game& g, PageOpener& opener);
