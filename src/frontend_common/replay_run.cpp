/*
 * Sets up a game of its own to replay one trace. The constructor wires in the host, the launcher
 * and the folders, Load reads the trace and turns on replay mode, and Run starts the play. Load
 * has to succeed before Run, since ReplayMode is set only there.
 */
#include "frontend_common/replay_run.h"

#include "play/driver.h"
#include "records/trace_file.h"
#include "world/stage_script.h"

ReplayRun::ReplayRun(const std::string& programDir, const std::string& dataDir, bool practice) {
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  if (practice) {
    launcher.SetChecked(LauncherControl::CheckBox4, true);
    game->s.PracticeMode = 1;
  }
  game->host = &host;
  game->launcher = &launcher;
  game->s.StartupDone = 1;
  game->records.ProgramDir = programDir;
  game->records.DataDir = dataDir;
}

bool ReplayRun::Load(const std::string& traceFile, std::string& error) {
  TraceRead read;
  if (!LoadTrace(game->trace, game->replay.channels, traceFile, &read)) {
    error = "cannot read the trace " + traceFile;
    return false;
  }
  // A trace can be read and still have the wrong size: 9999 and 10001 bytes are both refused.
  if (read.size != kTraceFileBytes) {
    error = "the trace " + traceFile + " is " +
            (read.size > kTraceFileBytes ? "longer" : "shorter") +
            " than the 10000 bytes of a trace file";
    return false;
  }
  game->s.ReplayMode = 1;
  return true;
}

void ReplayRun::Run() {
  LoadStageScript(game->world, *game);
  Button4Click(*game);
}
