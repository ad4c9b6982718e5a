/*
 * Wraps EnterRecord for the record window, adding the trace callback and the failure message.
 */
#include "launcher/record_registration.h"

#include "game/game.h"
#include "play/trace_save.h"
#include "ports/host.h"
#include "records/messages.h"
#include "records/record_entry.h"

int RegisterRecord(Game& g, const std::string& name) {
  // In a replay the callback answers true without calling SaveTrace, so no trace is written.
  const RecordEntry entry = EnterRecord(g.records, g.s.PracticeMode, g.world.Score, name,
                                        [&] { return g.s.ReplayMode != 0 || SaveTrace(g); });
  if (!entry.kept) g.host->MessageBox(messages::kRecordNotKept, messages::kAppCaption);
  g.world.Score = 0;
  return entry.row;
}
