#pragma once

#include <functional>
#include <string>

struct Game;

// "１位の遊戯を再現": loads the first-place trace of the current mode and runs
// `runPlay` as a replay; without a trace, shows why and runs nothing.
void ReplayFirstPlace(Game& g, const std::function<void()>& runPlay);

// Replays the trace file `fileName` with `runPlay`. A file that cannot be
// read, is not a whole trace or whose replay block is damaged runs nothing
// and returns false.
bool ReplayTraceFile(Game& g, const std::string& fileName, const std::function<void()>& runPlay);

// What the trace chooser answered: OK ("スタート！", TraceFileName set) or
// Cancel, and the state of its "練習モードのトレースを表示" box.
struct ChooserAnswer {
  bool ok = false;
  bool practiceBox = false;
};

// "ご褒美": locked until a normal first place of 300; otherwise shows the
// chooser and replays the picked trace under the mode it was listed for,
// giving PracticeMode back afterwards.
void OpenReward(Game& g, const std::function<ChooserAnswer()>& showChooser,
                const std::function<void()>& runPlay);
