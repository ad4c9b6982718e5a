/*
 * Keeps the enemies' shots in a fixed table, from firing until they leave the field. FireEnemyShot
 * fills a free slot, and UpdateEnemyShots then moves, draws and marks each shot whose Active is 1.
 * Active alone decides whether a slot is free, so clearing it is enough to end a shot. Positions
 * stay in quarter pixels and are divided by 4 for drawing and for the danger grid.
 */
#include "world/enemy_shots.h"

#include <algorithm>

#include "display/display.h"
#include "sound/sound_system.h"
#include "world/cell_grid.h"
#include "world/polar_tables.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kBeamMaxLength = 127;

void DrawSprite(WorldPort& out, int32_t x, int32_t y, const SheetRect& picture) {
  BlitKeyed(out.Screen(), 5, x, y, picture);
}

// Animation frames cycle 1..last; type 5 then keeps alternating its last two.
void DrawRound(WorldPort& out, EnemyShot& shot) {
  const int32_t x = shot.X / 4, y = shot.Y / 4;
  switch (shot.Type) {
    case 1:
      if (shot.Frame > 2) shot.Frame = 1;
      if (shot.Frame == 1) DrawSprite(out, x, y, {129, 0, 142, 14});
      if (shot.Frame == 2) DrawSprite(out, x, y, {143, 0, 156, 14});
      break;
    case 2:
    case 3:
    case 4:
      if (shot.Frame > 2) shot.Frame = 1;
      if (shot.Frame == 1) DrawSprite(out, x, y, {129, 17, 157, 30});
      if (shot.Frame == 2) DrawSprite(out, x, y, {160, 17, 188, 30});
      break;
    case 5:
      if (shot.Frame > 5) shot.Frame = 4;
      if (shot.Frame == 1) DrawSprite(out, x, y, {408, 257, 429, 277});
      if (shot.Frame == 2) DrawSprite(out, x, y, {440, 257, 463, 280});
      if (shot.Frame == 3) DrawSprite(out, x, y, {472, 257, 497, 281});
      if (shot.Frame == 4) DrawSprite(out, x, y, {130, 99, 157, 126});
      if (shot.Frame == 5) DrawSprite(out, x, y, {162, 99, 188, 124});
      break;
    default:
      break;
  }
}

// The streak reaches from the head back toward the firing point; the muzzle
// flash shows until it is at full length.
void DrawBeam(WorldPort& out, EnemyShot& shot) {
  if (shot.Frame > 2) shot.Frame = 1;
  // The length comes from the distance flown, so the head must lie left of StartX: 200 quarter
  // pixels give a streak of 50, and from 508 on it stays at 127.
  const int32_t length = std::min((shot.StartX - shot.X) / 4, kBeamMaxLength);
  const int32_t x = shot.X / 4, y = shot.Y / 4;
  const int top = shot.Frame == 1 ? 98 : 108;
  DrawSprite(out, x, y, {193, top, 192 + length, top + 8});
  if (length < kBeamMaxLength) {
    // The flash stays at the firing column but takes its height from the head.
    const int32_t mx = shot.StartX / 4 - 18, my = shot.Y / 4 - 8;
    if (shot.Frame == 1) DrawSprite(out, mx, my, {0, 129, 35, 157});
    if (shot.Frame == 2) DrawSprite(out, mx, my, {33, 129, 59, 155});
  }
}

// Only the top-left cell is dangerous, and for a beam two cells behind it.
void MarkDanger(World& w, const EnemyShot& shot) {
  const int64_t cell = PixelCell(shot.X / 4, shot.Y / 4);
  w.shots.DangerGrid.Set(cell, 1);
  if (shot.Type == kEnemyShotBeam) {
    w.shots.DangerGrid.Set(cell + 8, 1);
    w.shots.DangerGrid.Set(cell + 15, 1);
  }
}

bool OutsideMargin(const EnemyShot& shot) {
  // In pixels the limits are -100 to 740 across and -100 to 580 down.
  return shot.X < -400 || shot.X > 2960 || shot.Y < -400 || shot.Y > 2320;
}

void Advance(World& w, WorldPort& out, EnemyShot& shot) {
  // A new shot has Frame 0, which no picture matches, so the count must rise before drawing.
  shot.Frame += 1;
  shot.X += PolarX(w, shot.Angle, shot.Speed);
  // A beam keeps its height for its first five frames.
  if (shot.Type != kEnemyShotBeam || shot.Age > 4) shot.Y += PolarY(w, shot.Angle, shot.Speed);
  // Raised after the height test above, so Ages 0 to 4 are the five level frames.
  shot.Age += 1;
  if (shot.Type == kEnemyShotBeam) {
    DrawBeam(out, shot);
  } else {
    DrawRound(out, shot);
  }
  MarkDanger(w, shot);
  // Tested last, so a shot is still drawn and marked in the frame in which it leaves.
  if (OutsideMargin(shot)) shot.Active = 0;
}

}  // namespace

void FireEnemyShot(World& w, WorldPort& out, int32_t active, int32_t x, int32_t y, int32_t angle,
                   int32_t speed, int32_t type) {
  if (y < 0 || y > 1880 || x <= 0) return;
  // When all 50 slots are taken the request is dropped silently, without the beam's sound.
  for (int i = 1; i <= kEnemyShotSlots; ++i) {
    EnemyShot& shot = w.enemyShots.Slot[i];
    if (shot.Active != 0) continue;
    // The values follow the field order of EnemyShot: Frame and Age start at 0 and StartX takes x.
    // Most fields share one type, so reordering the struct would mix them up without a compile
    // error.
    shot = EnemyShot{x, y, active, angle, 0, type, speed, 0, x};
    if (type == kEnemyShotBeam) PlayEffect(out, out.Sound().SndBeem1);
    return;
  }
}

void UpdateEnemyShots(World& w, WorldPort& out) {
  for (int i = 1; i <= kEnemyShotSlots; ++i) {
    EnemyShot& shot = w.enemyShots.Slot[i];
    if (shot.Active == 1) Advance(w, out, shot);
  }
}

void ClearEnemyShots(World& w) {
  // The other fields keep their old values, which the next firing overwrites as a whole.
  for (int i = 1; i <= kEnemyShotEntries; ++i) w.enemyShots.Slot[i].Active = 0;
}
