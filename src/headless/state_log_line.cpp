/*
 * Formats one frame's play state as a comma-separated line whose values must stay in the header's
 * order.
 */
#include "headless/state_log_line.h"

#include <cinttypes>
#include <cstdio>

#include "display/frame_output.h"
#include "game/game.h"

const char* const kStateLogHeader =
    "FrameNo,CraftX,CraftY,Score,Phase,Section,Dying,LiveEnemyCount,TiltFrame,ChargeLevel,Hash";

std::string StateLogLine(const Game& g) {
  const PlayState& s = g.s;
  // Ten numbers of at most 11 characters, ten commas and 16 hash digits make 136, so 200 is
  // enough.
  char line[200];
  std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%016" PRIx64, s.FrameNo, s.CraftX,
                s.CraftY, g.world.Score, g.world.Phase, s.Section, s.Dying, g.world.LiveEnemyCount,
                s.TiltFrame, s.ChargeLevel, FrameHash(g.display));
  return line;
}
