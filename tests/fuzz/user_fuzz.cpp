// The user file "tessara.usr": read from the user's data folder as start-up
// reads it, then its identifier goes into the ranking page.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "launcher/ranking_button.h"
#include "records/record_file.h"
#include "records/user_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string home = EnterFuzzFolder() + "/data_home";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  WriteFuzzFile("data_home/tessara/tessara.usr", data, size);
  FuzzGame game;
  Game& g = *game;
  LoadUserFile(g.records);
  Require(g.records.UserId.size() <= kUserFileBytes);
  Require(g.records.UserId.find('\0') == std::string::npos);
  LoadRecords(g.records, g.s.PracticeMode);
  NoDesktop desktop;
  Require(ExportRanking(g, desktop) == ExportResult::Opened);
  return 0;
}
