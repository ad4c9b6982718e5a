#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int32_t kApproaching = 0, kStopped = 1, kLeaving = 2;

// Stopped at the age held in Link, it blinks closed for 20 frames, then opens
// and spins; after 100 frames it drifts left, and past age 200 it closes at
// the next turn of its spin and flies off to the right.
void Steer(Enemy& e) {
  if (e.State == kApproaching && e.Age == e.Link) e.State = kStopped;
  if (e.State == kStopped) {
    e.Timer += 1;
    e.Speed = 0;
    if (e.Timer < 20) {
      e.Frame += 1;
      if (e.Frame > 0) e.Frame = -1;
    }
    if (e.Timer > 19) {
      e.Frame += 1;
      if (e.Frame > 11) e.Frame = 0;
      e.Flag = 1;
    }
  }
  if (e.State == kStopped && e.Timer > 100) {
    e.Speed = 8;
    e.Angle = 180;
  }
  if (e.Age > 200 && e.Frame == 0 && e.State == kStopped) {
    e.State = kLeaving;
    e.Angle = 0;
    e.Speed = 60;
    e.Flag = 0;
  }
}

void DrawOpeningGlow(WorldPort& out, const Enemy& e) {
  if (!(e.State == kStopped && e.Timer > 20)) return;
  if (e.Timer == 22) DrawEnemy(out, e, 6, 6, kGlowFrames[0]);
  if (e.Timer == 23) DrawEnemy(out, e, 4, 4, kGlowFrames[1]);
  if (e.Timer == 24) DrawEnemy(out, e, 2, 2, kGlowFrames[2]);
  if (e.Timer > 24 && out.Cycle2() == 1) DrawEnemy(out, e, -10, -10, kGlowFrames[3]);
  if (e.Timer > 24 && out.Cycle2() == 2) DrawEnemy(out, e, -10, -10, kGlowFrames[4]);
}

void Draw(WorldPort& out, const Enemy& e) {
  if (e.Frame == -1) DrawEnemy(out, e, 0, 0, {0, 291, 32, 323});
  if (e.Frame >= 0 && e.Frame <= 11)
    DrawEnemy(out, e, 0, 0, {34 * e.Frame, 257, 34 * e.Frame + 32, 289});
  DrawOpeningGlow(out, e);
}

// Twelve shots in twelve frames, turning 30 degrees a frame with the spin,
// then 39 quiet frames.
void Spray(World& w, WorldPort& out, Enemy& e) {
  if (!(e.State == kStopped && e.Timer > 50)) return;
  if (e.Timer2 < 12) {
    FireEnemyShot(w, out, 1, e.X + 15, e.Y + 15, ((11 - e.Frame) * 30 + 180) % 360, 50, 1);
  }
  e.Timer2 += 1;
  if (e.Timer2 > 50) e.Timer2 = 0;
}

}  // namespace

void UpdateSprayer(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(w, e);
  Steer(e);
  if (Alive(e)) Draw(out, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(w, e);
  Spray(w, out, e);
}
