#pragma once

#include <string>
#include <vector>

#include "records/ranking_settings.h"

struct Game;
class PageOpener;

// What the page's markers stand for; plain text, escaped when put in.
struct RankingValues {
  std::string Name;
  std::string Score;
  std::string Code;  // "LF" + proof code + "-" + UserId
  std::string Endpoint;
  std::string UserId;
};

// The 68 lines of the page, with the news page address filled in.
std::vector<std::string> RankingTemplate(const std::string& newsPage);

// Each line whose trimmed text is "!NAME", "!SCORE", "!CODE", "!ADDR" or
// "!ID" becomes its value; a line is replaced at most once, so a value that
// looks like a marker stays as it is.
std::vector<std::string> FillRankingTemplate(const std::vector<std::string>& lines,
                                             const RankingValues& values);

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
