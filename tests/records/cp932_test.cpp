#include "records/cp932.h"

#include <gtest/gtest.h>

#include <string>

#include "records/messages.h"
#include "records/ranking_page.h"

namespace {

// Every Japanese text the records side shows, stores or writes, beside the
// texts of the windows that use it.
const char* const kJapaneseTexts[] = {
    // record tables
    "0100 わしじゃ",
    "0080 早瀬さん",
    "0060 柚木さん",
    "0040 かやさん",
    "0020 ぬまさん",
    "証明記号＝",
    // messages and captions
    messages::kMakerCaption,
    messages::kNoFirstPlaceTrace,
    messages::kRewardLocked,
    messages::kNoTraceChosen,
    messages::kRenameFailed,
    messages::kProofRefused,
    messages::kCannotSend,
    messages::kPageNotWritten,
    // trace chooser and replay buttons
    "「Tessara」トレース",
    "トレースデータ一覧",
    "練習モードのトレースを表示",
    "ダウンロードしたトレースデータは、「Tessara」と",
    "同じディレクトリに入れましょう。一覧に表示されます。",
    "データ削除",
    "名前を変更",
    "自分のトレースを一覧に加える",
    "スタート！",
    "キャンセル",
    "１位の遊戯を再現",
    "ご褒美",
    "ＭＳ Ｐゴシック",
    // settings boxes
    "「お楽しみ棒」を使用する",
    "やさしくする（練習）",
    "標準速度",
    "少し高速の設定",
    "さらに高速の設定",
    "最高の速度(調整無し）",
    " やさしい設定 ",
    // ranking export and the hidden code box
    "インターネット・ランキング登録",
    "見たらだめ～っ！",
};

TEST(Cp932, EveryJapaneseTextSurvivesARoundTrip) {
  for (const char* text : kJapaneseTexts) {
    const std::string bytes = Cp932FromUtf8(text);
    EXPECT_EQ(bytes.find('?'), std::string::npos) << text;
    EXPECT_EQ(Utf8FromCp932(bytes), text);
  }
}

TEST(Cp932, EveryRankingTemplateLineSurvivesARoundTrip) {
  const auto lines = RankingTemplate("https://news.example.invalid/");
  ASSERT_EQ(lines.size(), 68u);
  for (const std::string& line : lines) {
    EXPECT_EQ(Cp932FromUtf8(line).find('?'), line.find('?')) << line;
    EXPECT_EQ(Utf8FromCp932(Cp932FromUtf8(line)), line);
  }
}

TEST(Cp932, WaveDashIsTheWindowsMapping) {
  EXPECT_EQ(Cp932FromUtf8("～"), "\x81\x60");
  EXPECT_EQ(Utf8FromCp932("\x81\x60"), "～");
  // The default row is 13 bytes: four digits, a space and four double-byte characters.
  EXPECT_EQ(Cp932FromUtf8("0100 わしじゃ").size(), 13u);
}

TEST(Cp932, BrokenInputIsReplacedNotDropped) {
  struct Case {
    std::string cp932;
    std::string utf8;
  };
  const Case cases[] = {
      {"\x82", "\xEF\xBF\xBD"},  // a lead byte cut at the end
      {"A\x82\x01"
       "B",
       "A\xEF\xBF\xBD\x01"
       "B"},  // a lead byte before a control character
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromCp932(c.cp932), c.utf8);
  EXPECT_EQ(Cp932FromUtf8("a😀b"), "a?b");  // no CP932 form
  EXPECT_EQ(Cp932FromUtf8("a\xE3\x81"
                          "b"),
            "a?b");  // cut UTF-8
}

}  // namespace
