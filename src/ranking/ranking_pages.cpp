/*
 * Renders the service's HTML as strings: each page builder assembles a body, escaping the free
 * text in it, and hands it to one common frame with the head and styles. The ranking ends with an
 * empty trace form, a stored entry's page with a form already filled in, and refusals and replay
 * results with a link back.
 */
#include "ranking/ranking_pages.h"

#include <ctime>

#include "records/text_util.h"

namespace {

// Only the title is escaped here. The body goes in as markup, so callers must escape the text they
// put into it first.
std::string Page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         EscapeHtml(title) +
         "</title>\n<style>body{background:#F0FFFF;font-family:sans-serif}"
         "table{border-collapse:collapse;margin:auto}td,th{border:1px solid #888;padding:2px 8px}"
         "h1{color:#F00;text-align:center}.refusal{color:#F00;font-weight:bold}</style>\n"
         "</head>\n<body>\n" +
         body + "</body>\n</html>\n";
}

// The field names "entry" and "trace" are the ones TakeTrace() reads; without the multipart
// encoding a browser would send the file's name and not its content.
std::string TraceForm(const std::string& entryNo) {
  return "<form action=\"/trace\" method=\"post\" enctype=\"multipart/form-data\">\n"
         "<p>遊戯のトレース（tr.dat）を送ると、再現して得点を確かめます。</p>\n"
         "<p>登録番号 <input type=\"text\" name=\"entry\" size=\"8\" value=\"" +
         EscapeHtml(entryNo) +
         "\">\n<input type=\"file\" name=\"trace\">\n"
         "<input type=\"submit\" value=\"トレースを送って確かめる\"></p>\n</form>\n";
}

const char* kBackLink = "<p><a href=\"/\">インターネット・ハイスコアのページへ</a></p>\n";

}  // namespace

std::vector<int> RankNumbers(const std::vector<RankedEntry>& top) {
  std::vector<int> ranks;
  for (size_t i = 0; i < top.size(); ++i) {
    // A tie is seen only against the row before, so equal scores must be adjacent. Scores 300,
    // 300, 200 give ranks 1, 1, 3: the third row takes its position, not the next number.
    const bool tied = i > 0 && top[i].score == top[i - 1].score;
    ranks.push_back(tied ? ranks.back() : static_cast<int>(i) + 1);
  }
  return ranks;
}

std::string UtcText(int64_t seconds, const char* format) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // Fills the caller's own struct, so request threads can format times at once; gmtime would have
  // them share one.
  gmtime_r(&t, &parts);
  // The formatted text may take at most 63 bytes, with the closing zero after it.
  char text[64];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

std::string RankingPage(const std::vector<RankedEntry>& top, const TraceLinks& links) {
  std::string rows;
  const std::vector<int> ranks = RankNumbers(top);
  for (size_t i = 0; i < top.size(); ++i) {
    const RankedEntry& e = top[i];
    rows += "<tr><td>" + std::to_string(ranks[i]) + "</td><td class=\"name\">" +
            EscapeHtml(e.name) + "</td><td>" + std::to_string(e.score) + "</td><td>" +
            EscapeHtml(e.message) + "</td><td>" + UtcText(e.enteredAt, "%Y/%m/%d %H:%M") +
            "</td><td>" + (e.verified ? "確認済み" : "未確認") + "</td><td>" +
            std::to_string(e.entryNo) + "</td><td>" + LinksCell(links, e) + "</td></tr>\n";
  }
  // The single cell spans the eight columns of the header row below; adding a column means
  // widening it.
  if (top.empty()) rows = "<tr><td colspan=\"8\">まだ登録がありません。</td></tr>\n";
  return Page("Tessaraインターネットランキング",
              "<h1>インターネット・ハイスコア</h1>\n<table id=\"ranking\">\n"
              "<tr><th>順位</th><th>お名前</th><th>得点</th><th>一言</th><th>日時 (UTC)</th>"
              "<th>再現</th><th>登録番号</th><th>遊戯</th></tr>\n" +
                  rows + "</table>\n<hr>\n" + TraceForm(""));
}

std::string RefusalPage(const std::string& message) {
  return Page("登録できませんでした", "<h1>登録できませんでした</h1>\n<p class=\"refusal\">" +
                                          EscapeHtml(message) + "</p>\n" + kBackLink);
}

std::string EntryTakenPage(int64_t entryNo, int32_t score) {
  const std::string number = std::to_string(entryNo);
  return Page("登録しました", "<h1>登録しました</h1>\n<p>得点 " + std::to_string(score) +
                                  " 点を登録番号 " + number + " で受け付けました。</p>\n" +
                                  TraceForm(number) + kBackLink);
}

std::string ReplayPage(int64_t entryNo, int32_t entryScore, int32_t replayScore, int32_t frames) {
  const std::string facts = "登録番号 " + std::to_string(entryNo) + " の得点 " +
                            std::to_string(entryScore) + " 点に対し、再現した得点は " +
                            std::to_string(replayScore) + " 点（" + std::to_string(frames) +
                            " フレーム）でした。";
  // The same comparison by which Verify() marks the entry, so the wording agrees with what was
  // stored.
  if (replayScore != entryScore) {
    return Page("確かめられませんでした",
                "<h1>確かめられませんでした</h1>\n<p class=\"refusal\">" + facts +
                    "</p>\n<p>この記録は未確認のままです。</p>\n" + kBackLink);
  }
  return Page("確かめました", "<h1>確かめました</h1>\n<p>" + facts +
                                  "</p>\n<p>この記録を「確認済み」にしました。</p>\n" + kBackLink);
}
