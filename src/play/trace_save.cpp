#include "play/trace_save.h"

#include "game/game.h"
#include "play/replay_log.h"
#include "records/trace_file.h"

bool SaveTraceFile(Game& g, const std::string& fileName) {
  return WriteTraceFile(g.trace, LogForTrace(g), fileName);
}

bool SaveTrace(Game& g) {
  // A replay never takes the place of the mode's own trace.
  if (g.s.ReplayMode != 0) return false;
  return SaveTraceFile(g, TraceFileOfMode(g.s.PracticeMode));
}
