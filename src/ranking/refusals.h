/*
 * Gives the refusal sentences as constant C strings, each under its own name, so that a reason is
 * chosen by name and its wording stays in one place.
 */
#pragma once

// What the service tells the player when it does not take a form. Each one
// says what was wrong; nothing is stored.
namespace refusals {

inline constexpr const char* kNoScore = "得点が送られていません。";
// The range is written into the text and matches the CHECK (score BETWEEN 0 AND 9999) on entries
// in schema.cpp: a new bound needs a new migration step as well as new words here.
inline constexpr const char* kBadScore =
    "得点が正しくありません。得点は 0 から 9999 までの数です。";
inline constexpr const char* kBadId =
    "識別子が正しくありません。ゲームが書き出したページから送って下さい。";
inline constexpr const char* kBadCode =
    "証明コードの形が正しくありません。ゲームが書き出したページから送って下さい。";
inline constexpr const char* kWrongProof = "証明コードが得点と合いません。";
inline constexpr const char* kOtherId = "証明コードが別の識別子のものです。";
inline constexpr const char* kNoName = "お名前を入れて下さい。";
inline constexpr const char* kLongName = "お名前が長すぎます。２０文字までにして下さい。";
inline constexpr const char* kLongMessage = "一言が長すぎます。４０文字までにして下さい。";
inline constexpr const char* kControlCharacters = "お名前と一言には改行や制御文字を使えません。";
inline constexpr const char* kTooLarge = "送られた内容が大きすぎます。";
inline constexpr const char* kTooMany = "送信が多すぎます。１分ほど待ってから送って下さい。";
inline constexpr const char* kBadEntryNo = "登録番号が正しくありません。";
inline constexpr const char* kNoSuchEntry = "その登録番号の記録はありません。";
inline constexpr const char* kNoTrace = "トレースファイルが送られていません。";
inline constexpr const char* kTrainingTrace = "練習プレイのトレースは検証できません。";
inline constexpr const char* kTraceSize =
    "トレースファイルは 10000 バイトちょうどでなければなりません。";
// This text speaks of a full replay queue, kStopping of a service going down. ReplayPool::Submit
// returns nothing in both cases, so its empty result alone does not tell which one fits.
inline constexpr const char* kBusy =
    "ただいま再現の順番待ちがいっぱいです。しばらくしてから送って下さい。";
inline constexpr const char* kReplayFailed = "トレースを再現できませんでした。";
inline constexpr const char* kInvincible = "無敵で遊んだトレースではランキングに登録できません。";
inline constexpr const char* kEasySetting =
    "「やさしい 設定」で遊んだトレースではランキングに登録できません。";
// The case that RankingStore::MarkVerified reports with false: the trace's digest already belongs
// to another entry.
inline constexpr const char* kTraceTaken = "このトレースはすでに別の登録の確認に使われています。";
inline constexpr const char* kTraceExited =
    "トレースの途中でゲームが終了したため、得点を確かめられません。";
inline constexpr const char* kReplayTooLong =
    "トレースの再現が時間内に終わりませんでした。得点を確かめられません。";
inline constexpr const char* kStopping =
    "ただいまサービスを停止しています。しばらくしてから送って下さい。";
inline constexpr const char* kStoreDown =
    "ただいま記録を扱えません。しばらくしてから送って下さい。";
inline constexpr const char* kNotFound = "そのページはありません。";
inline constexpr const char* kBadRequest = "送られた内容を読めませんでした。";
inline constexpr const char* kBadLimit = "limit は 1 から 100 までの数です。";

}  // namespace refusals
