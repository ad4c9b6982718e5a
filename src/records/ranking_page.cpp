/*
 * Builds the ranking page from the first row of the normal record table. ReadRankingTable fills a
 * table, ProofMatches compares its stored code with its score, and WriteRankingPage fills the
 * template from the same table and saves it. Writing does not include the comparison, so a caller
 * that wants it must make it beforehand. Text stays UTF-8 until the finished page is converted in
 * one go.
 */
#include "records/ranking_page.h"

#include <filesystem>

#include "ports/file_io.h"
#include "records/cp932.h"
#include "records/data_file.h"
#include "records/proof.h"
#include "records/record_file.h"
#include "records/records_state.h"
#include "records/text_util.h"

namespace {

constexpr const char* kPageFile = "score.htm";

}  // namespace

std::vector<std::string> RankingTemplate(const std::string& newsPage) {
  const std::string news = EscapeHtml(newsPage);
  // Each marker is an element of its own, even in the middle of a VALUE attribute, because
  // FillRankingTemplate compares whole lines; a marker joined to its neighbours would stay in the
  // page as text.
  return {
      "<HTML>",
      "<HEAD>",
      "<TITLE>Tessaraインターネットランキング</TITLE>",
      "</HEAD>",
      "<BODY BGCOLOR=#F0FFFF>",
      "<CENTER>",
      "<FONT COLOR=#FF0000>",
      "<I><H2>「Tessara」</H2></I>",
      "<H1>インターネット・ハイスコア</H1></FONT>",
      "<FONT COLOR=#0000A0 SIZE=5>",
      "良い記録が出たら登録しよう！！<BR>",
      "</FONT>",
      "（ＣＧＩを利用していますので、即座に自動処理されます）<P>",
      "<FONT COLOR=#FF0000>「やさしい 設定」で出した記録はランキングに登録できま",
      "せん。<BR>ご注意下さい。</FONT>",
      "<FONT COLOR=#008000>",
      "!ADDR",
      "</CENTER>",
      "<HR>",
      "お名前（漢字もＯＫ　２０文字まで）<BR>",
      "<INPUT TYPE=\"text\" NAME=\"name\" SIZE=\"40\" VALUE=\"",
      "!NAME",
      "\"><P>",
      "一言どうぞ（漢字４０文字まで）<BR>",
      "<INPUT TYPE=\"text\" NAME=\"msg\" SIZE=\"80\"><P>",
      "<B>得　点 <FONT COLOR=#0000FF SIZE=5>",
      "!SCORE",
      "</FONT></B>",
      "<INPUT TYPE=\"hidden\" NAME=\"score\" VALUE=\"",
      "!SCORE",
      "\">",
      "<INPUT TYPE=\"hidden\" NAME=\"code\" VALUE=\"",
      "!CODE",
      "\">",
      "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"",
      "!ID",
      "\">",
      "<P>",
      "<CENTER>",
      "インターネットに接続後、押して下さい。<BR>",
      "<INPUT TYPE=\"submit\" VALUE=\"ハイスコアを送信する\"><P>",
      "</CENTER>",
      "</FONT>",
      "<HR>",
      "<CENTER>",
      "</FORM>",
      "!ADDR",
      "<INPUT TYPE=\"hidden\" NAME=\"score\" VALUE=\"0\">",
      "●現在までのインターネット・ハイスコアを確認できます。<P>",
      "<FONT COLOR=#008000>",
      "インターネットに接続後、押して下さい。<BR>",
      "</FONT>",
      "<INPUT TYPE=\"submit\" VALUE=\"インターネット・ハイスコアのページを表示\"><P>",
      "最新情報 <A HREF=\"" + news + "\">",
      news + "</A>",
      "</CENTER>",
      "",
      "<HR>",
      "<FONT COLOR=#FF0000 SIZE=2>",
      "★注意<BR>",
      "名前を変えてもスコアは１つしか登録できないようにしています。<BR>",
      "（複数登録する方法もありますが、見つけてもやらないで下さいね）",
      "</FONT>",
      "</FORM>",
      "</BODY>",
      "</HTML>",
      " ",
      " ",
  };
}

std::vector<std::string> FillRankingTemplate(const std::vector<std::string>& lines,
                                             const RankingValues& values) {
  // For "!ADDR" only the address is escaped, since the FORM tag around it must remain markup.
  const std::pair<const char*, std::string> markers[] = {
      {"!NAME", EscapeHtml(values.Name)},
      {"!SCORE", EscapeHtml(values.Score)},
      {"!CODE", EscapeHtml(values.Code)},
      {"!ADDR", "<FORM ACTION=\"" + EscapeHtml(values.Endpoint) + "\" METHOD=\"post\">"},
      {"!ID", EscapeHtml(values.UserId)},
  };
  std::vector<std::string> page;
  for (const std::string& line : lines) {
    // Trimming serves the comparison only; a line that matches no marker keeps its blanks.
    const std::string trimmed = TrimBlanks(line);
    page.push_back(line);
    for (const auto& [marker, value] : markers) {
      if (trimmed == marker) {
        page.back() = value;
        break;
      }
    }
  }
  return page;
}

namespace {

bool WritePage(const std::vector<std::string>& page) {
  std::string text;
  for (const std::string& line : page) text += line + "\r\n";
  return ReplaceFile(kPageFile, Cp932FromUtf8(text));
}

}  // namespace

bool ReadRankingTable(RecordTable& table) {
  // Any count from 0 up is a success, so a file shorter than the table still gives true.
  return ReadKeptFileInto(RecordFileName(0), table.Bytes.data(), table.Bytes.size()) >= 0;
}

bool ProofMatches(const RecordTable& table) {
  // Saving the normal table recomputes the code from row 1, so a score changed in the file without
  // its code shows up here as a mismatch.
  return DigitsValue(table.RecordCode()) == MakeProofCode(table.RowScore(1));
}

bool WriteRankingPage(const RecordsState& records, const RecordTable& table) {
  // The settings are read anew for each page, so an edited ini file takes effect the next time one
  // is written.
  const RankingSettings settings = ReadRankingSettings(ReadGameSettings(records));
  const int32_t score = table.RowScore(1);
  RankingValues values;
  values.Name = DropControls(Utf8FromCp932(table.RowName(1)));
  values.Score = std::to_string(score);
  // A score of 100 gives the code 1282932, hence "LF1282932-" followed by the user id.
  values.Code = "LF" + std::to_string(MakeProofCode(score)) + "-" + records.UserId;
  values.Endpoint = settings.RankingEndpoint;
  values.UserId = records.UserId;
  return WritePage(FillRankingTemplate(RankingTemplate(settings.NewsPage), values));
}

std::string RankingPagePath() {
  std::error_code error;
  // With the error argument a failed lookup gives an empty path instead of throwing, and the
  // result is then the bare file name.
  return (std::filesystem::current_path(error) / kPageFile).string();
}
