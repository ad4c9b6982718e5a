// The ranking addresses "tessara.ini": read as the ranking button reads them,
// then put into the ranking page it writes.
#include <string>

#include "fuzz_support.h"
#include "launcher/ranking_button.h"
#include "records/ranking_page.h"
#include "records/ranking_settings.h"
#include "records/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("tessara.ini", data, size);
  const RankingSettings settings = LoadRankingSettings();
  for (const std::string* address : {&settings.RankingEndpoint, &settings.NewsPage}) {
    Require(address->find('\n') == std::string::npos);
  }
  FuzzGame game;
  Game& g = *game;
  g.records.UserId = "0123456789abcdef0123456789abcdef";
  LoadRecords(g.records, g.s.PracticeMode);
  NoDesktop desktop;
  Require(ExportRanking(g, desktop) == ExportResult::Opened);
  return 0;
}
