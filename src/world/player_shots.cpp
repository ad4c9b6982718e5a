#include "world/player_shots.h"

#include "display/display.h"
#include "display/frame_tables.h"
#include "sound/sound_system.h"
#include "world/world.h"
#include "world/world_port.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kShotLeavesAt = 660;
constexpr int kFlashRow = 20;      // CraftFrames rows 21..24: muzzle flash by shot age
constexpr int kShotFrameRow = 25;  // CraftFrames rows 26, 27: the normal shot's two phases

int FreeShotSlot(const ShotTables& t, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (t.ShotTable[i].Type == 0) return i;
  }
  return 0;
}

void Launch(PlayerShot& shot, int32_t type, int32_t x, int32_t y, int32_t dx, int32_t dy) {
  shot = PlayerShot{x, y, dx, dy, type, 0};
}

// Practice mode: a pair of shots at a slant alongside the straight one; with
// a single free slot only the upward one goes.
void FireDiagonals(World& w, WorldPort& out, int32_t type) {
  ShotTables& t = w.shots;
  const int up = FreeShotSlot(t, kStraightShotSlots + 1, kShotSlots);
  if (up == 0) return;
  Launch(t.ShotTable[up], type, out.CraftX() + 13, out.CraftY() + 5, 30, -4);
  const int down = FreeShotSlot(t, up + 1, kShotSlots);
  if (down == 0) return;
  Launch(t.ShotTable[down], type, out.CraftX() + 13, out.CraftY() + 5, 30, 4);
}

// A normal shot covers its own cell and the five to its left, one row above
// to one below; a charged one also the three rows above and two below.
void Stamp(World& w, int slot, const PlayerShot& shot) {
  const int64_t c = PixelCell(shot.X, shot.Y);
  if (c < -994 || c >= 9000) return;
  CellGrid& grid = w.shots.ShotGrid;
  const auto number = static_cast<uint8_t>(slot);
  for (int64_t j = -5; j <= 0; ++j) {
    for (int64_t row : {-1, 0, 1}) grid.Set(c + j + row * CellGrid::kRowCells, number);
    if (shot.Type == kShotCharged) {
      for (int64_t row : {-3, -2, 2}) grid.Set(c + j + row * CellGrid::kRowCells, number);
    }
  }
}

void DrawShot(WorldPort& out, const PlayerShot& shot) {
  if (shot.Type == kShotNormal) {
    if (out.Cycle2() < 1 || out.Cycle2() > 2) return;  // only rows 26 and 27 hold the shot
    const FrameRow& row = out.Frames().CraftFrames[kShotFrameRow + out.Cycle2()];
    DrawFrame(out.Screen(), 2, row, shot.X + row.DestX, shot.Y + row.DestY);
  } else if (shot.Type == kShotCharged) {
    DrawCharge(out, shot.X, shot.Y - 20, 5);
  }
}

// The flash stays at the craft's muzzle, wherever the shot has gone.
void DrawMuzzleFlash(WorldPort& out, const PlayerShot& shot) {
  if (shot.Age < 1 || shot.Age > 4) return;
  const FrameRow& row = out.Frames().CraftFrames[kFlashRow + shot.Age];
  DrawFrame(out.Screen(), 2, row, row.DestX + out.CraftX() + 30 + 3 * shot.Age,
            row.DestY + out.CraftY() + 3 * shot.Age);
}

// Sparkle frames 1..8 (two per charge level) and the charged shot's 10, 11;
// 0 and 9 are empty and draw nothing.
constexpr std::array<SheetRect, 12> kChargeFrames{{
    {0, 0, -1, -1},
    {65, 193, 96, 224},
    {98, 193, 127, 224},
    {33, 193, 63, 224},
    {0, 193, 31, 224},
    {98, 160, 127, 191},
    {65, 160, 96, 191},
    {0, 160, 31, 191},
    {33, 160, 63, 191},
    {0, 0, -1, -1},
    {193, 138, 255, 191},
    {257, 138, 319, 191},
}};

}  // namespace

void FireShot(World& w, WorldPort& out, int32_t type) {
  if (w.FireHeld != 0 || w.FireCooldown != 0) return;
  const int i = FreeShotSlot(w.shots, 1, kStraightShotSlots);
  if (i == 0) return;
  Launch(w.shots.ShotTable[i], type, out.CraftX() + 15, out.CraftY() + 5, 35, 0);
  w.FireCooldown = 1;
  w.FireHeld = 1;
  if (type == kShotNormal) {
    PlayEffectAt(out, out.Sound().SndFire, out.CraftX());
  } else {
    PlayEffectCentred(out, out.Sound().SndPow);
  }
  if (out.PracticeMode() == 1) FireDiagonals(w, out, type);
}

void UpdateShots(World& w, WorldPort& out) {
  const int n = out.PracticeMode() == 1 ? kShotSlots : kStraightShotSlots;
  for (int i = 1; i <= n; ++i) {
    PlayerShot& shot = w.shots.ShotTable[i];
    if (shot.Type <= 0) continue;
    shot.Age += 1;
    shot.X += shot.DX;
    shot.Y += shot.DY;
    // Past the right edge: still stamped this frame, but gone for the enemies.
    if (shot.X > kShotLeavesAt) shot.Type = 0;
    DrawMuzzleFlash(out, shot);
    Stamp(w, i, shot);
    DrawShot(out, shot);
  }
}

void ClearGrids(World& w) {
  w.shots.ShotGrid.Clear(-1000, 9000);
  w.shots.DangerGrid.Clear(-1000, 9000);
}

void DrawCharge(WorldPort& out, int32_t x, int32_t y, int32_t level) {
  int32_t k = 0;
  if (level >= 1 && level <= 4) k = 2 * (level - 1) + out.Cycle2();
  if (level == 5) k = out.Cycle2() + 9;
  if (k < 0 || k >= static_cast<int32_t>(kChargeFrames.size())) return;
  BlitKeyed(out.Screen(), 5, x, y, kChargeFrames[static_cast<size_t>(k)]);
}
