#pragma once

#include <string>
#include <vector>

#include "records/ranking_settings.h"

struct RecordsState;
struct RecordTable;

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

// The ranking button's file work. Reads the normal table, "tivx_sht.dat"
// (whatever the mode); false when there is none.
bool ReadRankingTable(RecordTable& table);

// True when the table's proof code is the one of its first place's score.
bool ProofMatches(const RecordTable& table);

// Writes "score.htm" (CP932, CR LF) for the table's first place, with the
// addresses of the ini file; false when it could not be written.
bool WriteRankingPage(const RecordsState& records, const RecordTable& table);

// The full path of "score.htm" in the working folder.
std::string RankingPagePath();
