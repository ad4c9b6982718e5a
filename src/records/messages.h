#pragma once

// Texts the records side shows to the player, and the captions they use.
namespace messages {

inline constexpr const char* kAppCaption = "Tessara";
inline constexpr const char* kMakerCaption = "ＴＩＶ　ＳＯＦＴ";

inline constexpr const char* kNoFirstPlaceTrace =
    "100点を超える記録がありませんので再現できません。";
inline constexpr const char* kRewardLocked =
    "300点以上のスコアを出すと、トレース機能を使用できます。";
inline constexpr const char* kNoTraceChosen = "トレースするファイルが選ばれていません。";
inline constexpr const char* kRenameFailed = "名前を変更できませんでした。";
inline constexpr const char* kProofRefused =
    "証明コードが不正です。まさかスコアデータを書き換えました？";
inline constexpr const char* kCannotSend = "インターネットで送信ができないようです。";
inline constexpr const char* kRecordNotKept = "記録を保存できませんでした。";
inline constexpr const char* kPageNotWritten = "score.htm に書き込めませんでした。";

}  // namespace messages
