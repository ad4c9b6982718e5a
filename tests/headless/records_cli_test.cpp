#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frontend_common/headless_options.h"
#include "headless/headless_runner.h"
#include "records/proof.h"
#include "records/record_table.h"
#include "support/test_support.h"

namespace {

TEST(RecordsCommandLine, NameAndExportOptionsAreRead) {
  std::string error;
  const auto o = ParseHeadlessOptions({"--name", "ふじ", "--export-ranking"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->name, "ふじ");
  EXPECT_TRUE(o->exportRanking);
  const auto empty = ParseHeadlessOptions({"--name", ""}, error);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->name, "");
  EXPECT_FALSE(ParseHeadlessOptions({"--name"}, error));
  EXPECT_FALSE(ParseHeadlessOptions({}, error)->name.has_value());
}

// Runs `tessara --headless --data DIR --export-ranking` in a folder of its own.
int RunExport(const std::string& folder) {
  const std::string data = "--data";
  std::string args[] = {"tessara", "--headless", data, folder, "--export-ranking"};
  char* argv[5];
  for (int i = 0; i < 5; ++i) argv[i] = args[i].data();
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

}  // namespace
