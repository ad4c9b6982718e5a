#include <array>

#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kWaiting = 0, kTurning = 1, kArcing = 2;

// Waits in straight flight until the craft is within 400 pixels, then bends
// through a rising arc from 80..129 degrees round to 260, two degrees a frame.
void Steer(WorldPort& out, Enemy& e, int32_t slot) {
  if (e.State == kWaiting) {
    e.Frame = 5;
    if (PixelX(e) - 400 < out.CraftX()) e.State = kTurning;
  }
  if (e.State == kTurning) {
    e.Angle = (16 * slot + out.CraftY()) % 50 + 80;
    e.State = kArcing;
    e.Speed += 10;
  }
  if (e.State == kArcing) {
    if (e.Angle > 175) e.Timer += 1;
    e.Frame = out.Cycle2() + 1;
    if (e.Angle < 170) e.Frame = 1;
    e.Angle += 2;
    if (e.Angle > 260) e.Angle = 260;
    if (e.Angle > 200) e.Frame = 4;
  }
}

// Frames 1..5: the start of the arc (1), its middle in two phases (2, 3), its
// end (4) and the straight flight before it (5).
constexpr std::array<SheetRect, 5> kFrames{{
    {321, 0, 383, 31},
    {257, 33, 318, 60},
    {321, 33, 383, 60},
    {445, 0, 509, 33},
    {129, 33, 190, 59},
}};

void Draw(WorldPort& out, const Enemy& e) {
  if (e.Frame >= 1 && e.Frame <= static_cast<int32_t>(kFrames.size()))
    DrawEnemy(out, e, 0, 0, kFrames[static_cast<size_t>(e.Frame - 1)]);
}

}  // namespace

void UpdateArcer(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(w, e);
  Steer(out, e, slot);
  if (Alive(e)) Draw(out, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  // One shot, in the frame the arc passes 175 degrees.
  if (out.CraftX() < PixelX(e) && e.Timer == 1)
    FireEnemyShot(w, out, 1, e.X, e.Y + 40, Aim(out, e) + 2, 40, 1);
}
