/*
 * Runs the three boss parts as one body hung on a shared anchor in BossState. The body's update
 * moves the anchor, each part then takes its position from it, and Phase decides which part
 * steers: head in 0, middle in 1, body in 2. DestroyBossPart moves Phase on, which hands over the
 * steering and changes the attacks, until 3 leaves no part driving. Part and anchor positions are
 * quarter pixels, while drawing, aiming and contact tests use whole pixels.
 */
#include "world/boss.h"

#include <algorithm>

#include "sound/music.h"
#include "sound/sound_system.h"
#include "world/aim_angle.h"
#include "world/enemy_common.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

namespace {

// The body carries the anchor; after the entrance the anchor stays in the field.
void MoveAnchor(World& w, const Enemy& body) {
  BossState& b = w.boss;
  PolarStep(w, b.BossAngle, b.BossSpeed, b.BossX, b.BossY);
  // Up to Age 300 the anchor may lie outside these limits, which the entrance needs. Afterwards it
  // is held to -50..500 by 0..450 in whole pixels.
  if (body.Age > 300) {
    b.BossX = std::clamp(b.BossX, -200, 2000);
    b.BossY = std::clamp(b.BossY, 0, 1800);
  }
}

// The offsets are quarter pixels: the head sits 53 pixels above the anchor, the middle 67 and the
// body 126 to its right.
void PlaceOnAnchor(const BossState& b, Enemy& e) {
  if (e.Kind == kBossHead) {
    e.X = b.BossX;
    e.Y = b.BossY - 212;
  } else if (e.Kind == kBossMiddle) {
    e.X = b.BossX + 268;
    e.Y = b.BossY;
  } else {
    e.X = b.BossX + 504;
    e.Y = b.BossY;
  }
}

// The body's sprite, its contact with the craft and its three walking legs.
void DrawBody(World& w, WorldPort& out, Enemy& e) {
  const int32_t x = PixelX(e), y = PixelY(e);
  BlitKeyed(out.Screen(), 6, x, y, {118, 0, 361, 155});
  const int32_t craftX = out.CraftX(), craftY = out.CraftY();
  if (x + 20 < craftX && craftX < x + 190 && y + 5 < craftY && craftY < y + 130) {
    w.CraftHit = 1;
  }
  ++e.Frame;
  static constexpr int kLegBase[3][2] = {{11, 130}, {54, 137}, {93, 134}};
  for (int k = 0; k < 3; ++k) {
    const int bx = x + kLegBase[k][0], by = y + kLegBase[k][1];
    // Adding k keeps neighbouring legs one picture apart: at Frame 5 the three legs show cases 1,
    // 2 and 3.
    switch ((e.Frame + k) % 4) {
      case 0:
        BlitKeyed(out.Screen(), 6, bx, by, {161, 177, 202, 233});
        break;
      case 1:
        BlitKeyed(out.Screen(), 6, bx - 10, by, {219, 175, 279, 216});
        break;
      case 2:
        BlitKeyed(out.Screen(), 6, bx - 5, by, {292, 174, 337, 224});
        break;
      default:
        BlitKeyed(out.Screen(), 6, bx, by, {354, 173, 391, 234});
        break;
    }
  }
}

void DrawPart(World& w, WorldPort& out, Enemy& e) {
  if (e.Kind == kBossBody) {
    DrawBody(w, out, e);
  } else if (e.Kind == kBossMiddle) {
    BlitKeyed(out.Screen(), 6, PixelX(e), PixelY(e), {0, 0, 115, 116});
  } else {
    BlitKeyed(out.Screen(), 6, PixelX(e), PixelY(e), {18, 163, 147, 363});
  }
}

void HeadBeam(World& w, WorldPort& out, const Enemy& e) {
  const int32_t x = PixelX(e), y = PixelY(e);
  if (e.Age == 60) PlayEffect(out, out.Sound().SndBeem2);
  if (out.Cycle2() == 1) {
    BlitKeyed(out.Screen(), 6, x - 570, y - 9, {0, 369, 610, 423});
  } else {
    BlitKeyed(out.Screen(), 6, x - 570, y - 6, {0, 425, 610, 477});
  }
  // The beam hits at any distance to the left of the head, within a band from 14 pixels above y to
  // 19 below.
  if (out.CraftX() < x && y - 15 < out.CraftY() && out.CraftY() < y + 20) w.CraftHit = 1;
}

// Twelve motes fall in toward the head's mouth, each reborn further out.
void HeadMotes(World& w, WorldPort& out, const Enemy& e) {
  BossState& b = w.boss;
  for (int j = 1; j <= kChargeMotes; ++j) {
    int32_t& r = w.MoteRadius[j];
    b.MoteX[j] = PolarX(w, 30 * j, r) + PixelX(e);
    b.MoteY[j] = PolarY(w, 30 * j, r) + PixelY(e);
    // The mote is placed before its radius shrinks, but its size is chosen afterwards: one placed
    // at radius 60 is drawn small, because r is then 50. A negative r is replaced before the next
    // table lookup.
    r -= 10;
    if (r < 0) r = RandomBelow(w, 60) + 40;
    const SheetRect big{309, 194, 324, 209}, small{309, 235, 320, 247};
    BlitKeyed(out.Screen(), 6, b.MoteX[j] + 10, b.MoteY[j] + 10, r > 50 ? big : small);
  }
}

// The offsets shrink as the pictures grow, so the glow stays centred about 93 to 96 pixels right
// of the head's position.
void HeadGlow(WorldPort& out, const Enemy& e) {
  if (e.Age == 43) {
    DrawEnemy(out, e, 84, 142, kGlowFrames[0]);
  } else if (e.Age == 44) {
    DrawEnemy(out, e, 80, 138, kGlowFrames[1]);
  } else if (e.Age == 45) {
    DrawEnemy(out, e, 76, 134, kGlowFrames[2]);
  } else if (e.Age > 45) {
    DrawEnemy(out, e, 70, 127, kGlowFrames[out.Cycle2() == 1 ? 3 : 4]);
  }
}

// The stages overlap by Age: motes 26..59, glow 43..169, beam 60..169. The glow comes last so that
// it lies over the beam.
void HeadAttack(World& w, WorldPort& out, const Enemy& e) {
  if (59 < e.Age && e.Age < 170) HeadBeam(w, out, e);
  if (25 < e.Age && e.Age < 60) HeadMotes(w, out, e);
  if (e.Age < 170) HeadGlow(out, e);
}

// BossAngle is shared, so only one part may steer in a phase; otherwise the parts would overwrite
// each other's heading.
bool IsDriving(const World& w, const Enemy& e) {
  return (e.Kind == kBossHead && w.Phase == 0) || (e.Kind == kBossMiddle && w.Phase == 1) ||
         (e.Kind == kBossBody && w.Phase == 2);
}

void Steer(World& w, const WorldPort& out, Enemy& e) {
  BossState& b = w.boss;
  if (e.Age < 400) {
    // The entrance: in, up, down, back, across; the last test that holds wins.
    if (e.Age > 120) b.BossAngle = 90;
    if (e.Age > 200) b.BossAngle = 270;
    if (e.Age > 230) b.BossAngle = 200;
    if (e.Age > 290) b.BossAngle = 45;
    if (e.Age > 360) b.BossAngle = 0;
    return;
  }
  if (e.Kind == kBossBody) b.BossSpeed = 32;
  // Timer cycles through 0..400: it aims 100 pixels above the craft at 0 and 100, at the point
  // (400, 240) at 200, and holds that last course until the cycle restarts.
  if (e.Timer > 400) e.Timer = 0;
  if (e.Timer == 0 || e.Timer == 100) {
    b.BossAngle = AimAngle(PixelX(e), PixelY(e), out.CraftX(), out.CraftY() - 100);
  }
  if (e.Timer == 200) b.BossAngle = AimAngle(PixelX(e), PixelY(e), 400, 240);
  ++e.Timer;
}

void HeadVolley(World& w, WorldPort& out, const Enemy& e) {
  // Every fourth call only resets the counter. With a call each 8 frames, that makes three shots
  // and a pause, a cycle of 32 frames.
  if (++w.boss.BossVolley < 4) {
    const int32_t a = AimAngle(PixelX(e) + 88, PixelY(e) + 134, out.CraftX(), out.CraftY());
    // The muzzle is the point aimed from above, in quarter pixels: 88 * 4 = 352 and 134 * 4 = 536.
    FireEnemyShot(w, out, 1, e.X + 352, e.Y + 536, a, 50, 5);
  } else {
    w.boss.BossVolley = 0;
  }
}

void BodyFire(World& w, WorldPort& out, const Enemy& e) {
  if (out.CraftX() >= PixelX(e)) return;
  if (w.Phase == 1 && e.Age % 16 == 0) {
    const int32_t a = AimAngle(PixelX(e) - 20, PixelY(e) + 94, out.CraftX(), out.CraftY());
    FireEnemyShot(w, out, 1, e.X - 80, e.Y + 376, a - 25, 40, 1);
    FireEnemyShot(w, out, 1, e.X - 80, e.Y + 376, a, 50, 1);
    FireEnemyShot(w, out, 1, e.X - 80, e.Y + 376, a + 25, 45, 1);
  }
  if (w.Phase == 2) {
    // The different intervals keep the beams out of step; the first two, for example, coincide
    // only when Age is a multiple of 240.
    if (e.Age % 30 == 0) FireEnemyShot(w, out, 1, e.X + 80, e.Y + 180, 170, 100, kEnemyShotBeam);
    if (e.Age % 16 == 0) FireEnemyShot(w, out, 1, e.X + 80, e.Y + 260, 180, 100, kEnemyShotBeam);
    if (e.Age % 19 == 0) FireEnemyShot(w, out, 1, e.X + 80, e.Y + 340, 190, 100, kEnemyShotBeam);
  }
}

// A slant of 15 dangerous cells, then the part's own fire.
void MarkAndFire(World& w, WorldPort& out, const Enemy& e) {
  // The column moves one to the right every three rows, from -2 in rows 0..2 to 2 in rows 12..14.
  for (int32_t j = 0; j < 15; ++j) MarkDanger(w, e, j, j / 3 - 2);
  if (e.Kind == kBossHead && w.Phase == 0 && e.Age % 8 == 0) HeadVolley(w, out, e);
  if (e.Kind == kBossBody) BodyFire(w, out, e);
}

// The last part bursts: one flash of colour 255, the music stops, and 24
// debris enemies fly out in all directions, every other one twice as fast.
void Finale(World& w, WorldPort& out, const Enemy& body) {
  FlashScreen(out.Screen(), 255);
  StopMusicForFinale(out.Sound());
  out.PumpMessages();
  const int32_t x = PixelX(body) + 60, y = PixelY(body) + 80;
  // The two rings interleave: slow debris at 30, 60 up to 360 degrees, fast at 15, 45 up to 345,
  // so one flies out every 15 degrees.
  for (int32_t j = 1; j <= 12; ++j) {
    SpawnEnemy(w, 4, x, y, 30 * j, 12, 0, 0, 0, 0, 0, 0);
    SpawnEnemy(w, 4, x, y, 30 * j - 15, 24, 0, 0, 0, 0, 0, 0);
  }
}

}  // namespace

void UpdateBossPart(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  ++e.Age;
  if (e.Kind == kBossBody) {
    // This has to come before the move: Steer can write 32 later in the same update, and the
    // anchor would then step at that speed next time.
    if (w.Phase == 2) w.boss.BossSpeed = 8;
    MoveAnchor(w, e);
  }
  PlaceOnAnchor(w.boss, e);
  // Cleared before DrawBody tests for contact. A hit set by a part updated earlier in the frame is
  // lost here, so the beam's hit lasts only if the head is updated after the body.
  if (e.Kind == kBossBody) w.CraftHit = 0;
  if (Alive(e)) DrawPart(w, out, e);
  if (e.Kind == kBossHead && w.Phase == 0) HeadAttack(w, out, e);
  if (IsDriving(w, e)) Steer(w, out, e);
  if (Alive(e) && OnScreen(e)) MarkAndFire(w, out, e);
}

void DestroyBossPart(World& w, WorldPort& out, int32_t slot) {
  Enemy& e = w.enemies.Slot[slot];
  if (e.Kind == kBossHead) {
    w.Phase = 1;
    e.Y += 320;  // its blast is drawn 80 pixels lower
  } else if (e.Kind == kBossMiddle) {
    w.Phase = 2;
  } else if (e.Kind == kBossBody) {
    w.Phase = 3;
    Finale(w, out, e);
  }
}
