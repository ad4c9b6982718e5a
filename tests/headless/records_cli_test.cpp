/*
 * Checks the command line's handling of records at three depths. Options are first parsed alone,
 * then an export runs inside the test process, and lastly a whole play runs through the program.
 * The export test feeds one folder first no record file, then one without a proof code, then one
 * with it. The play test reads the final score from the state log and looks for it in the summary
 * and the saved table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend_common/headless_options.h"
#include "headless/headless_runner.h"
#include "records/proof.h"
#include "records/record_table.h"
#include "support/headless_program.h"
#include "support/test_support.h"

namespace {

TEST(RecordsCommandLine, NameAndExportOptionsAreRead) {
  std::string error;
  const auto o = ParseHeadlessOptions({"--name", "ふじ", "--export-ranking"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->name, "ふじ");
  EXPECT_TRUE(o->exportRanking);
  // An empty name is a value of its own: it parses and stays distinct from an option left out,
  // which leaves the field unset.
  const auto empty = ParseHeadlessOptions({"--name", ""}, error);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->name, "");
  EXPECT_FALSE(ParseHeadlessOptions({"--name"}, error));
  EXPECT_FALSE(ParseHeadlessOptions({}, error)->name.has_value());
}

// Runs `tessara --headless --data DIR --export-ranking` in a folder of its own.
int RunExport(const std::string& folder) {
  const std::string data = "--data";
  // The strings own writable copies, since argv needs non-const pointers, and they must outlive
  // the call.
  std::string args[] = {"tessara", "--headless", data, folder, "--export-ranking"};
  char* argv[5];
  for (int i = 0; i < 5; ++i) argv[i] = args[i].data();
  // The run shares this process, so the working folder is put back for whatever follows.
  const auto previous = std::filesystem::current_path();
  const int status = RunHeadless(5, argv);
  std::filesystem::current_path(previous);
  return status;
}

TEST(RecordsCommandLine, ExportWritesThePageOrFailsTheProofCheck) {
  const std::string folder = MakeTempDir();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  EXPECT_EQ(RunExport(folder), 1);  // no record file

  RecordTable table;
  SetDefaultRows(table);
  // Captures the table by reference, so the second call also writes the code set in between.
  const auto write = [&] {
    WriteBytes(folder + "/tivx_sht.dat", {table.Bytes.begin(), table.Bytes.end()});
  };
  write();
  EXPECT_EQ(RunExport(folder), 1);  // no proof code: refused
  EXPECT_FALSE(std::filesystem::exists(folder + "/score.htm"));

  table.SetRecordCode(std::to_string(MakeProofCode(100)));
  write();
  EXPECT_EQ(RunExport(folder), 0);
  EXPECT_GT(std::filesystem::file_size(folder + "/score.htm"), 0u);
  std::filesystem::remove_all(folder);
}

// The last field of the last line before the summary: the score the state log
// ends with, and the score the summary line gives.
std::string FieldAfter(const std::string& text, const std::string& key) {
  const size_t at = text.rfind(key);
  if (at == std::string::npos) return "";
  const size_t from = at + key.size();
  // Stops at a space or newline: key "score=" in "score=350 x" gives "350".
  return text.substr(from, text.find_first_of(" \n", from) - from);
}

std::string LastLoggedScore(const std::string& log) {
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  size_t at = 0;
  // Steps past three commas to the fourth field: in "7,1,2,350,0" the start moves 2, 4, 6, and
  // "350" is cut out.
  for (int field = 0; field < 3; ++field) at = last.find(',', at) + 1;
  return last.substr(at, last.find(',', at) - at);
}

// A clearing play without invincibility: the craft is lost early, with a
// score that enters the fresh table.
TEST(RecordsCommandLine, TheSummaryTellsTheScoreEvenWhenTheNameEntersTheTable) {
  const std::string folder = FolderWithout("tivx_sht.dat");
  const std::string keys = folder + "/mortal.keys";
  {
    // The inner block closes the script, flushing it to disk before the program reads it.
    std::ifstream in(std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys");
    std::ofstream out(keys);
    for (std::string line; std::getline(in, line);) {
      if (line.find(" m shift ctrl") == std::string::npos) out << line << '\n';
    }
  }
  const std::string log = folder + "/state.csv";
  const RunResult run = RunHeadlessProgram(
      folder, "--keys " + keys + " --name X --state-log " + log, "XDG_DATA_HOME=" + folder);
  ASSERT_TRUE(run.exited && run.status == 0) << run.output;
  const std::string logged = LastLoggedScore(log);
  ASSERT_NE(logged, "0") << "the play must score to enter the table";
  EXPECT_EQ(FieldAfter(run.output, "score="), logged) << run.output;
  RecordTable table;
  const auto bytes = ReadBytes(folder + "/tivx_sht.dat");
  // The size must match before the copy, which has no bounds check of its own.
  ASSERT_EQ(bytes.size(), table.Bytes.size());
  std::copy(bytes.begin(), bytes.end(), table.Bytes.begin());
  bool entered = false;
  for (int row = 1; row <= 5; ++row)
    entered = entered || std::to_string(table.RowScore(row)) == logged;
  EXPECT_TRUE(entered) << "no row holds " << logged;
}

}  // namespace
