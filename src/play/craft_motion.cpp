/*
 * Moves and tilts the craft, records the input codes and holds the craft to the playfield.
 * MoveCraft must run before CaptureTrace because it rewrites the codes from the held keys; a
 * replay feeds codes only, so the trace has to hold the rewritten ones. LimitCraft comes last and
 * corrects the position before the craft is drawn.
 */
#include "play/craft_motion.h"

#include <algorithm>

#include "game/game.h"

namespace {

constexpr int32_t kTiltLevel = 4;
constexpr int32_t kTiltClimb = 1;
constexpr int32_t kTiltDive = 7;
constexpr int32_t kRightLimit = 550;
constexpr int32_t kBottomLimit = 450;
constexpr int32_t kFlyOffSpeed = 15;

// The left (up) test comes first and rewrites the code, so a held key wins
// over the opposite key and over the stick.
void MoveHorizontally(PlayState& s) {
  if (s.HeldLeft == 1 || s.MoveCodeX == 4) {
    s.MoveCodeX = 4;
    s.CraftX -= s.CraftSpeed;
  }
  if ((s.HeldRight == 1 && s.HeldLeft == 0) || s.MoveCodeX == 6) {
    s.MoveCodeX = 6;
    s.CraftX += s.CraftSpeed;
  }
}

// The tilt changes on every other frame only.
void MoveVertically(PlayState& s) {
  if (s.HeldUp == 1 || s.MoveCodeY == 8) {
    s.MoveCodeY = 8;
    s.CraftY -= s.CraftSpeed;
    if (s.Cycle2 == 1) --s.TiltFrame;
    s.TiltFrame = std::max(s.TiltFrame, kTiltClimb);
    s.VerticalMoved = 1;
  }
  if ((s.HeldDown == 1 && s.HeldUp == 0) || s.MoveCodeY == 2) {
    s.MoveCodeY = 2;
    s.CraftY += s.CraftSpeed;
    if (s.Cycle2 == 1) ++s.TiltFrame;
    s.TiltFrame = std::min(s.TiltFrame, kTiltDive);
    s.VerticalMoved = 1;
  }
  // With no vertical movement the tilt returns one step every other frame: from 7 it goes to 6, 5,
  // 4 and stays.
  if (s.VerticalMoved == 0 && s.Cycle2 == 1) {
    if (s.TiltFrame < kTiltLevel) ++s.TiltFrame;
    if (s.TiltFrame > kTiltLevel) --s.TiltFrame;
  }
}

}  // namespace

void MoveCraft(Game& g) {
  PlayState& s = g.s;
  if (s.Dying != 0 || s.FrameNo <= 42 || g.world.Phase >= 4) return;
  MoveHorizontally(s);
  MoveVertically(s);
}

void CaptureTrace(Game& g) {
  const int32_t frame = g.trace.TraceFrame;
  // Slots 1 to kTraceFrames are the range FeedReplay reads, and a replay must not write over them.
  if (g.s.ReplayMode != 0 || frame < 1 || frame > kTraceFrames) return;
  g.trace.TraceMoveX[frame] = static_cast<uint8_t>(g.s.MoveCodeX);
  g.trace.TraceMoveY[frame] = static_cast<uint8_t>(g.s.MoveCodeY);
  g.trace.TraceFire[frame] = static_cast<uint8_t>(g.s.FireRequest);
}

void LimitCraft(Game& g) {
  PlayState& s = g.s;
  s.CraftX = std::max(s.CraftX, 0);
  s.CraftY = std::max(s.CraftY, 0);
  // The right limit is lifted from phase 3 on; kept in phase 4, it would pull the craft back from
  // its flight off the screen.
  if (g.world.Phase < 3) s.CraftX = std::min(s.CraftX, kRightLimit);
  s.CraftY = std::min(s.CraftY, kBottomLimit);
  if (g.world.Phase == 4 && s.Dying == 0) s.CraftX += kFlyOffSpeed;
}
