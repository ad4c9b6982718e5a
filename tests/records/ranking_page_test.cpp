/*
 * Checks the export of the first place to a web page, from the stored table to the opener. The
 * fixture saves a table, ExportRanking reads and verifies it, fills the template into score.htm
 * and hands the path to a PageOpener, here a fake that records it. PageLines reads the page back
 * as UTF-8, so the tests can compare single lines by position. Other cases stop the export at one
 * step and check the result code, the player's message and which later steps did not happen.
 */
#include "records/ranking_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "launcher/ranking_button.h"
#include "ports/page_opener.h"
#include "records/cp932.h"
#include "records/messages.h"
#include "records/proof.h"
#include "records/ranking_settings.h"
#include "records/record_file.h"
#include "support/records_fixture.h"

namespace {

// Stands in for the real opener: it keeps the paths it was given and returns a preset answer, so
// no browser starts and a failed opening can be played through.
class FakeOpener : public PageOpener {
 public:
  explicit FakeOpener(bool succeed = true) : succeed_(succeed) {}
  bool OpenPage(const std::string& path) override {
    opened.push_back(path);
    return succeed_;
  }
  std::vector<std::string> opened;

 private:
  bool succeed_;
};

// The page as UTF-8 lines; false when a line does not end in CR LF.
std::vector<std::string> PageLines(bool* crlfOnly) {
  const auto bytes = ReadBytes("score.htm");
  const std::string text = Utf8FromCp932(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> lines;
  *crlfOnly = true;
  // After the loop, start lies just behind the last line feed. If it is not the end of the text,
  // the last line was unfinished and crlfOnly becomes false.
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    *crlfOnly = *crlfOnly && end > start && text[end - 1] == '\r';
    lines.push_back(text.substr(start, end - start - 1));
  }
  *crlfOnly = *crlfOnly && start == text.size();
  return lines;
}

class RankingPage : public RecordsTest {
 protected:
  // No table exists in the folder yet, so loading writes the default one. The exports below depend
  // on that file being there.
  void SetUp() override {
    RecordsTest::SetUp();
    game->records.UserId = "0123abcd";
    LoadRecords(game->records, game->s.PracticeMode);
  }
  // Saving also stores the code that belongs to the new first row, so a row set here passes the
  // check unless the code is altered afterwards.
  void SetFirstRow(const std::string& utf8, bool matchingCode) {
    game->records.Table.SetRowText(1, Cp932FromUtf8(utf8));
    SaveRecords(game->records, game->s.PracticeMode);
    if (!matchingCode) {
      auto bytes = ReadBytes("tivx_sht.dat");
      // The five rows take 5 × 31 = 155 bytes, so byte 157 lies in the code behind them. Choosing
      // between 9 and 1 makes sure that the byte really changes, whatever digit was there.
      bytes[157] = bytes[157] == '9' ? '1' : '9';
      WriteBytes("tivx_sht.dat", bytes);
    }
  }
  FakeOpener opener;
};

TEST_F(RankingPage, DefaultTableGivesTheFirstPlacesPage) {
  ASSERT_EQ(ExportRanking(*game, opener), ExportResult::Opened);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], folder_ + "/score.htm");
  bool crlfOnly = false;
  const auto lines = PageLines(&crlfOnly);
  ASSERT_EQ(lines.size(), 68u);
  EXPECT_TRUE(crlfOnly);
  const std::string form =
      "<FORM ACTION=\"https://ranking.tessara.invalid/cgi-bin/score.cgi\" METHOD=\"post\">";
  const std::string code = std::to_string(MakeProofCode(100));
  // Line n of the page is lines[n - 1].
  EXPECT_EQ(lines[16], form);
  // The page holds two forms, and both must send to the same address.
  EXPECT_EQ(lines[46], form);
  EXPECT_EQ(lines[21], "わしじゃ");
  EXPECT_EQ(lines[26], "100");
  EXPECT_EQ(lines[29], "100");
  EXPECT_EQ(lines[32], "LF" + code + "-0123abcd");
  EXPECT_EQ(lines[35], "0123abcd");
  EXPECT_EQ(lines[53], "最新情報 <A HREF=\"https://news.tessara.invalid/\">");
  EXPECT_EQ(lines[2], "<TITLE>Tessaraインターネットランキング</TITLE>");
  EXPECT_TRUE(game.host.messages.empty());
}

TEST_F(RankingPage, AddressesComeFromTheIniFile) {
  // The ampersand and the quotes would end or change the attribute they are put in, so the page
  // must carry them as HTML entities. The blanks around the first equals sign are not part of the
  // address.
  std::ofstream("tessara.ini") << "# ranking\nRankingEndpoint = https://a.invalid/x?a=1&b=2\n"
                                  "NewsPage=https://b.invalid/\"news\"\n";
  ASSERT_EQ(ExportRanking(*game, opener), ExportResult::Opened);
  bool crlfOnly = false;
  const auto lines = PageLines(&crlfOnly);
  EXPECT_EQ(lines[16], "<FORM ACTION=\"https://a.invalid/x?a=1&amp;b=2\" METHOD=\"post\">");
  EXPECT_EQ(lines[54], "https://b.invalid/&quot;news&quot;</A>");
}

TEST_F(RankingPage, EasySettingStillExportsTheNormalTable) {
  game->s.PracticeMode = 1;
  LoadRecords(game->records, game->s.PracticeMode);
  // This row goes to the practice file. The export must still show the first name of the normal
  // table, although the practice table is the one in memory.
  game->records.Table.SetRowText(1, RowTextFor(500, "easy"));
  SaveRecords(game->records, game->s.PracticeMode);
  ASSERT_EQ(ExportRanking(*game, opener), ExportResult::Opened);
  bool crlfOnly = false;
  EXPECT_EQ(PageLines(&crlfOnly)[21], "わしじゃ");
}

TEST_F(RankingPage, AlteredTableIsRefused) {
  // The row claims 900 points but its code no longer fits. The refusal comes before anything is
  // written or opened.
  SetFirstRow("0900 わしじゃ", false);
  EXPECT_EQ(ExportRanking(*game, opener), ExportResult::ProofRefused);
  EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kProofRefused});
  EXPECT_EQ(game.host.beepCount, 1);
  EXPECT_FALSE(std::filesystem::exists("score.htm"));
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(RankingPage, HostileNamesCannotChangeThePage) {
  struct Case {
    const char* row;
    const char* line22;
  };
  // The markup cases must come out as entities. The last two look like markers of the template and
  // must come out as typed, so a name put into the page is not itself filled in again.
  const Case cases[] = {
      {"0100 \"><script>x</script>", "&quot;&gt;&lt;script&gt;x&lt;/script&gt;"},
      {"0100 a&b'c", "a&amp;b&#39;c"},
      {"0100 !SCORE", "!SCORE"},
      {"0100 !ID", "!ID"},
  };
  for (const Case& c : cases) {
    SetFirstRow(c.row, true);
    ASSERT_EQ(ExportRanking(*game, opener), ExportResult::Opened) << c.row;
    bool crlfOnly = false;
    const auto lines = PageLines(&crlfOnly);
    // A name that added or broke a line would change this count and shift the fixed positions used
    // below.
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(lines[21], c.line22);
  }
}

TEST_F(RankingPage, MissingTableOrOpenerFailure) {
  FakeOpener failing(false);
  EXPECT_EQ(ExportRanking(*game, failing), ExportResult::NotOpened);
  EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kCannotSend});
  std::filesystem::remove("tivx_sht.dat");
  // Clears what the first export may have left, so that the check below speaks about the second
  // export alone.
  std::filesystem::remove("score.htm");
  EXPECT_EQ(ExportRanking(*game, opener), ExportResult::NoRecordFile);
  EXPECT_FALSE(std::filesystem::exists("score.htm"));
  // The count is still one, from the failed opening: a missing table ends the export without a
  // message.
  EXPECT_EQ(game.host.messages.size(), 1u);
}

// A link planted in the table's place: its target's names never reach the page.
TEST_F(RankingPage, APlantedLinkIsNoTable) {
  // The name is saved with a matching code, so the link is the sole reason for the refusal.
  SetFirstRow("0500 ひみつ", true);
  std::filesystem::rename("tivx_sht.dat", "elsewhere.dat");
  std::filesystem::create_symlink("elsewhere.dat", "tivx_sht.dat");
  EXPECT_EQ(ExportRanking(*game, opener), ExportResult::NoRecordFile);
  const auto page = ReadBytes("score.htm");
  // The search uses the CP932 bytes, since the page is stored in that encoding.
  EXPECT_EQ(std::string(page.begin(), page.end()).find(Cp932FromUtf8("ひみつ")), std::string::npos);
}

TEST_F(RankingPage, UnwritablePageIsReported) {
  // A folder with the page's name cannot be opened as a file, which makes the write fail even for
  // a user with full rights.
  std::filesystem::create_directory("score.htm");
  EXPECT_EQ(ExportRanking(*game, opener), ExportResult::NotWritten);
  EXPECT_EQ(game.host.messages, std::vector<std::string>{messages::kPageNotWritten});
  EXPECT_TRUE(opener.opened.empty());
}

}  // namespace

namespace {

TEST_F(RankingPage, OnlyWebAddressesAreTakenFromTheIniFile) {
  struct Case {
    const char* value;
    bool taken;
  };
  // Just http and https are taken, in upper or lower case. An address without a scheme and an
  // empty value fall back to the default too.
  const Case cases[] = {
      {"javascript:alert(1)", false}, {"JavaScript:alert(1)", false}, {"file:///etc/passwd", false},
      {"data:text/html,x", false},    {"//evil.invalid/", false},     {"", false},
      {"http://a.invalid/", true},    {"HTTPS://a.invalid/", true},
  };
  const RankingSettings defaults;
  for (const Case& c : cases) {
    std::ofstream("tessara.ini") << "RankingEndpoint=" << c.value << "\nNewsPage=" << c.value
                                 << "\n";
    // Capturing anew for each case ties the warning to one value: a refused address must be named,
    // and an accepted one must leave no warning.
    testing::internal::CaptureStderr();
    const RankingSettings settings = LoadRankingSettings();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.RankingEndpoint, c.taken ? c.value : defaults.RankingEndpoint) << c.value;
    EXPECT_EQ(settings.NewsPage, c.taken ? c.value : defaults.NewsPage) << c.value;
    EXPECT_EQ(warning.find("RankingEndpoint") != std::string::npos, !c.taken) << warning;
  }
}

}  // namespace

namespace {

TEST_F(RankingPage, ControlCharactersInAStoredNameNeverSplitTheField) {
  // The row is set directly, without the cleaning that RegisterRecord does, so the export has to
  // drop these characters itself. A line break left in the name would move the later fields.
  SetFirstRow("0100 a\r\nb\x1b", true);
  ASSERT_EQ(ExportRanking(*game, opener), ExportResult::Opened);
  bool crlfOnly = false;
  const auto lines = PageLines(&crlfOnly);
  EXPECT_TRUE(crlfOnly);
  EXPECT_EQ(lines[21], "ab");
}

}  // namespace
