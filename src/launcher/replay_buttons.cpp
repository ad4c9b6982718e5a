/*
 * Three ways into a replay: each loads a trace into `g.trace` and `g.replay.channels`, sets
 * ReplayMode and then calls `runPlay`.
 */
#include "launcher/replay_buttons.h"

#include "game/game.h"
#include "ports/file_io.h"
#include "ports/host.h"
#include "records/messages.h"
#include "records/trace_file.h"

void ReplayFirstPlace(Game& g, const std::function<void()>& runPlay) {
  // Cleared first, so that a flag left by an earlier replay cannot start `runPlay` below when no
  // trace loads.
  g.s.ReplayMode = 0;
  const char* trace = TraceFileOfMode(g.s.PracticeMode);
  if (FileExists(trace) && LoadTrace(g.trace, g.replay.channels, trace)) {
    g.s.ReplayMode = 1;
  } else {
    g.host->MessageBox(messages::kNoFirstPlaceTrace, messages::kAppCaption);
  }
  if (g.s.ReplayMode == 1) runPlay();
}

bool ReplayTraceFile(Game& g, const std::string& fileName, const std::function<void()>& runPlay) {
  TraceRead read;
  g.s.ReplayMode = 0;
  if (!LoadTrace(g.trace, g.replay.channels, fileName, &read)) return false;
  // A trace without a replay block still plays; the size has to match exactly.
  const bool blockSound = read.block == BlockStatus::Valid || read.block == BlockStatus::Missing;
  if (read.size != kTraceFileBytes || !blockSound) return false;
  g.s.ReplayMode = 1;
  runPlay();
  return true;
}

void OpenReward(Game& g, const std::function<ChooserAnswer()>& showChooser,
                const std::function<void()>& runPlay) {
  if (g.records.RewardUnlocked == 0) {
    g.host->MessageBox(messages::kRewardLocked, messages::kAppCaption);
    return;
  }
  // Kept because the chooser's box decides the mode for this one replay; Cancel returns before it
  // is changed here.
  const int32_t practiceMode = g.s.PracticeMode;
  const ChooserAnswer answer = showChooser();
  if (!answer.ok) return;
  g.s.ReplayMode = 1;
  g.s.PracticeMode = answer.practiceBox ? 1 : 0;
  LoadTrace(g.trace, g.replay.channels, g.records.TraceFileName);
  runPlay();
  g.s.PracticeMode = practiceMode;
}
