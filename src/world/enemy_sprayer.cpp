#include "game/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"
#include "world/enemy_shots.h"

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

void DrawOpeningGlow(Game& g, const Enemy& e) {
  if (!(e.State == kStopped && e.Timer > 20)) return;
  if (e.Timer == 22) DrawEnemy(g, e, 6, 6, kGlowFrames[0]);
  if (e.Timer == 23) DrawEnemy(g, e, 4, 4, kGlowFrames[1]);
  if (e.Timer == 24) DrawEnemy(g, e, 2, 2, kGlowFrames[2]);
  if (e.Timer > 24 && g.s.Cycle2 == 1) DrawEnemy(g, e, -10, -10, kGlowFrames[3]);
  if (e.Timer > 24 && g.s.Cycle2 == 2) DrawEnemy(g, e, -10, -10, kGlowFrames[4]);
}

void Draw(Game& g, const Enemy& e) {
  if (e.Frame == -1) DrawEnemy(g, e, 0, 0, {0, 291, 32, 323});
  if (e.Frame >= 0 && e.Frame <= 11)
    DrawEnemy(g, e, 0, 0, {34 * e.Frame, 257, 34 * e.Frame + 32, 289});
  DrawOpeningGlow(g, e);
}

// Twelve shots in twelve frames, turning 30 degrees a frame with the spin,
// then 39 quiet frames.
void Spray(Game& g, Enemy& e) {
  if (!(e.State == kStopped && e.Timer > 50)) return;
  if (e.Timer2 < 12) {
    FireEnemyShot(g, 1, e.X + 15, e.Y + 15, ((11 - e.Frame) * 30 + 180) % 360, 50, 1);
  }
  e.Timer2 += 1;
  if (e.Timer2 > 50) e.Timer2 = 0;
}

}  // namespace

void UpdateSprayer(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(g, e);
  Steer(e);
  if (Alive(e)) Draw(g, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(g, e);
  Spray(g, e);
}
