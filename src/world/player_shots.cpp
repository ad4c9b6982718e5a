#include "world/player_shots.h"

#include "display/display.h"
#include "display/frame_tables.h"
#include "game/game.h"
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
void FireDiagonals(Game& g, int32_t type) {
  ShotTables& t = g.shots;
  const int up = FreeShotSlot(t, kStraightShotSlots + 1, kShotSlots);
  if (up == 0) return;
  Launch(t.ShotTable[up], type, g.s.CraftX + 13, g.s.CraftY + 5, 30, -4);
  const int down = FreeShotSlot(t, up + 1, kShotSlots);
  if (down == 0) return;
  Launch(t.ShotTable[down], type, g.s.CraftX + 13, g.s.CraftY + 5, 30, 4);
}

// A normal shot covers its own cell and the five to its left, one row above
// to one below; a charged one also the three rows above and two below.
void Stamp(Game& g, int slot, const PlayerShot& shot) {
  const int64_t c = PixelCell(shot.X, shot.Y);
  if (c < -994 || c >= 9000) return;
  CellGrid& grid = g.shots.ShotGrid;
  const auto number = static_cast<uint8_t>(slot);
  for (int64_t j = -5; j <= 0; ++j) {
    for (int64_t row : {-1, 0, 1}) grid.Set(c + j + row * CellGrid::kRowCells, number);
    if (shot.Type == kShotCharged) {
      for (int64_t row : {-3, -2, 2}) grid.Set(c + j + row * CellGrid::kRowCells, number);
    }
  }
}

void DrawShot(Game& g, const PlayerShot& shot) {
  if (shot.Type == kShotNormal) {
    if (g.s.Cycle2 < 1 || g.s.Cycle2 > 2) return;  // only rows 26 and 27 hold the shot
    const FrameRow& row = g.frames.CraftFrames[kShotFrameRow + g.s.Cycle2];
    DrawFrame(g.display, 2, row, shot.X + row.DestX, shot.Y + row.DestY);
  } else if (shot.Type == kShotCharged) {
    DrawCharge(g, shot.X, shot.Y - 20, 5);
  }
}

// The flash stays at the craft's muzzle, wherever the shot has gone.
void DrawMuzzleFlash(Game& g, const PlayerShot& shot) {
  if (shot.Age < 1 || shot.Age > 4) return;
  const FrameRow& row = g.frames.CraftFrames[kFlashRow + shot.Age];
  DrawFrame(g.display, 2, row, row.DestX + g.s.CraftX + 30 + 3 * shot.Age,
            row.DestY + g.s.CraftY + 3 * shot.Age);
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

void FireShot(Game& g, int32_t type) {
  if (g.s.FireHeld != 0 || g.s.FireCooldown != 0) return;
  const int i = FreeShotSlot(g.shots, 1, kStraightShotSlots);
  if (i == 0) return;
  Launch(g.shots.ShotTable[i], type, g.s.CraftX + 15, g.s.CraftY + 5, 35, 0);
  g.s.FireCooldown = 1;
  g.s.FireHeld = 1;
  if (type == kShotNormal) {
    PlayEffectAt(g, g.sound.SndFire, g.s.CraftX);
  } else {
    PlayEffectCentred(g, g.sound.SndPow);
  }
  if (g.s.PracticeMode == 1) FireDiagonals(g, type);
}

void UpdateShots(Game& g) {
  const int n = g.s.PracticeMode == 1 ? kShotSlots : kStraightShotSlots;
  for (int i = 1; i <= n; ++i) {
    PlayerShot& shot = g.shots.ShotTable[i];
    if (shot.Type <= 0) continue;
    shot.Age += 1;
    shot.X += shot.DX;
    shot.Y += shot.DY;
    // Past the right edge: still stamped this frame, but gone for the enemies.
    if (shot.X > kShotLeavesAt) shot.Type = 0;
    DrawMuzzleFlash(g, shot);
    Stamp(g, i, shot);
    DrawShot(g, shot);
  }
}

void ClearGrids(Game& g) {
  g.shots.ShotGrid.Clear(-1000, 9000);
  g.shots.DangerGrid.Clear(-1000, 9000);
}

void DrawCharge(Game& g, int32_t x, int32_t y, int32_t level) {
  int32_t k = 0;
  if (level >= 1 && level <= 4) k = 2 * (level - 1) + g.s.Cycle2;
  if (level == 5) k = g.s.Cycle2 + 9;
  if (k < 0 || k >= static_cast<int32_t>(kChargeFrames.size())) return;
  BlitKeyed(g.display, 5, x, y, kChargeFrames[static_cast<size_t>(k)]);
}

void ClearAllGridCells(Game& g) {
  g.shots.ShotGrid.Clear(CellGrid::kLowest, CellGrid::kHighest);
  g.shots.DangerGrid.Clear(CellGrid::kLowest, CellGrid::kHighest);
}

void ClearShots(Game& g) {
  for (int i = 1; i <= kShotSlots; ++i) g.shots.ShotTable[i].Type = 0;
}
