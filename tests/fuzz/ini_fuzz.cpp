// "tessara.ini": the ranking addresses read as the ranking button reads them,
// then put into the ranking page it writes; the keys, buttons and switches
// read as a start-up reads them, usable together and stored as they read.
#include <string>

#include "fuzz_support.h"
#include "launcher/ranking_button.h"
#include "records/control_settings.h"
#include "records/ranking_page.h"
#include "records/ranking_settings.h"
#include "records/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("tessara.ini", data, size);
  const RankingSettings settings = LoadRankingSettings();
  for (const std::string* address : {&settings.RankingEndpoint, &settings.NewsPage}) {
    Require(address->find('\n') == std::string::npos);
  }
  const ControlSettings controls = ReadControlSettings(ReadIniFile("tessara.ini"));
  Require(MappingConflict(controls).empty());
  Require(controls.Autofire == 0 || (controls.Autofire >= 2 && controls.Autofire <= 4));
  for (const auto& keys : controls.keys) Require(!keys.empty() && keys.size() <= 2);
  Require(ReadControlSettings(ControlValues(controls)) == controls);
  FuzzGame game;
  Game& g = *game;
  g.records.UserId = "0123456789abcdef0123456789abcdef";
  LoadRecords(g.records, g.s.PracticeMode);
  NoDesktop desktop;
  Require(ExportRanking(g, desktop) == ExportResult::Opened);
  return 0;
}
