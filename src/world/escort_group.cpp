/*
 * Moves and draws the three escort kinds, 11 to 13. While Flag is 0 an escort steps along its
 * heading; AnimateHomingEscort sets Flag for kind 13 when the craft is near, and from the next
 * frame HomeOnCraft moves it instead. Frame carries on across that change, so its animation runs
 * from the waiting pictures into the homing ones.
 */
#include <algorithm>

#include "world/boss.h"
#include "world/enemy_common.h"
#include "world/enemy_table.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kEscortLeft = 11;
constexpr int32_t kEscortLeader = 12;
constexpr int32_t kEscortHoming = 13;

// An escort homing on the craft accelerates by 4 up to its speed cap.
void HomeOnCraft(WorldPort& out, Enemy& e) {
  // Timer is the top speed in pixels a frame, turned into quarter pixels here: 10 gives a cap of
  // 40.
  const int32_t cap = 4 * e.Timer;
  e.X += e.VX;
  e.Y += e.VY;
  if (out.CraftX() < PixelX(e)) {
    e.VX = std::max(e.VX - 4, -cap);
    e.Timer2 = std::max(e.Timer2 - 1, 0);
  }
  if (PixelX(e) < out.CraftX()) {
    e.VX = std::min(e.VX + 4, cap);
    e.Timer2 = std::min(e.Timer2 + 1, 7);
  }
  if (out.CraftY() < PixelY(e)) e.VY = std::max(e.VY - 4, -cap);
  if (PixelY(e) < out.CraftY()) e.VY = std::min(e.VY + 4, cap);
}

SheetRect HomingPicture(int32_t frame) {
  switch (frame) {
    case 1:
      return {385, 385, 445, 447};
    case 3:
      return {449, 385, 505, 441};
    case 4:
    case 12:
      return {193, 385, 255, 447};
    case 5:
    case 13:
      return {257, 385, 319, 447};
    case 7:
      return {257, 321, 319, 383};
    case 8:
      return {321, 321, 383, 383};
    case 9:
      return {385, 321, 447, 383};
    case 10:
      return {449, 321, 509, 383};
    case 11:
      return {129, 385, 191, 447};
    default:  // 0, 2 and 6
      return {193, 321, 255, 383};
  }
}

// Kind 13 animates, starts homing once near, lunges once, and is drawn.
void AnimateHomingEscort(WorldPort& out, Enemy& e) {
  if (e.Flag == 0) {
    if (out.Cycle2() == 1 && ++e.Frame > 3) e.Frame = 0;
    // Near means less than 400 pixels to the right of the craft, or already past it, and also left
    // of pixel 550.
    if (PixelX(e) - 400 < out.CraftX() && e.X < 2200) e.Flag = 1;
  } else {
    // The wrap goes back to 6, not 0, so frames 4 and 5 are passed at most once. That is what
    // limits the 32 pixel lunge to a single time.
    if (++e.Frame > 13) e.Frame = 6;
    if (e.Frame == 5) e.X -= 128;
  }
  const SheetRect p = HomingPicture(e.Frame);
  if (e.Frame == 4) {
    DrawEnemy(out, e, 1, -30, p);
  } else {
    DrawEnemy(out, e, 0, 10, p);
  }
}

}  // namespace

void UpdateEscort(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  ++e.Age;
  if (e.Flag == 0) StepAlongHeading(w, e);
  // The leader's own Link is 0 and never tested.
  if (e.Kind != kEscortLeader && IsEnemySlot(e.Link) && w.enemies.Slot[e.Link].Kind == 0) {
    // Counter latches: once the linked slot has been seen empty, the escort keeps sinking 2 pixels
    // a frame, even if a new enemy takes that slot.
    e.Counter = 1;
  }
  if (e.Counter == 1) e.Y += 8;
  if (e.Flag == 1) HomeOnCraft(out, e);
  // A destroyed escort has already moved above, so its blast travels with it, but it is neither
  // drawn nor stamped.
  if (!Alive(e)) return;
  if (e.Kind == kEscortLeft) DrawEnemy(out, e, 0, 0, {2, 327, 52, 373});
  if (e.Kind == kEscortLeader) DrawEnemy(out, e, 0, 0, {23, 376, 114, 445});
  if (e.Kind == kEscortHoming) AnimateHomingEscort(out, e);
  if (OnScreen(e)) Stamp3(w, e);
}
