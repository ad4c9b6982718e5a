#pragma once

#include <string>
#include <vector>

class Host;
struct RecordsState;

// The trace chooser's file work. Every name is a bare file name in the game
// folder; the box "練習モードのトレースを表示" picks the easy-setting traces.

// Files matching "*.TR" (or "*.TRR" with the box checked), any case, sorted.
std::vector<std::string> ListTraceFiles(bool practiceBox);

// "自分のトレースを一覧に加える": "tr.dat" to "My_Trace.tr", or "tr_ren.dat"
// to "My_Trace.trr"; overwrites, and a missing source copies nothing.
void AddOwnTrace(bool practiceBox);

// A name fit to stand alone in the game folder: no path separator, no "..",
// no leading dot, no control character.
bool IsPlainFileName(const std::string& name);

// `typed` with its extension replaced by (or, without one, given) ".tr", or
// ".trr" with the box checked.
std::string TraceNameFor(const std::string& typed, bool practiceBox);

// "名前を変更": renames the selected listed file to TraceNameFor(typed); an
// existing target, an unplain name or a failing rename shows the rename
// message. No selection does nothing. True when renamed.
bool RenameTrace(Host& host, const std::string& selected, const std::string& typed,
                 bool practiceBox);

// "データ削除": deletes the selected file at once when it is listed.
bool DeleteTrace(const std::string& selected, bool practiceBox);

// "スタート！": keeps the selection as TraceFileName; without one, shows the
// message and returns false (the chooser stays open).
bool PickTrace(RecordsState& records, Host& host, const std::string& selected);
