/*
 * Turns an enemy's quarter-pixel position into what the behaviours need: grid cells, sprites,
 * headings, shots and steps. The danger stamps all go through EnemyCell and MarkDanger, so they
 * share one cell rule.
 */
#include "world/enemy_common.h"

#include "display/display.h"
#include "world/aim_angle.h"
#include "world/cell_grid.h"
#include "world/enemy_shots.h"
#include "world/polar_tables.h"
#include "world/world.h"
#include "world/world_port.h"

int64_t EnemyCell(const Enemy& e, int32_t row, int32_t column) {
  // X 1000, Y 400 is pixel (250, 100), cell 31 + 128 * 12 = 1567; one row down is 1695. The
  // numbering is flat, so a column past the left edge lands in the row above.
  return PixelCell(PixelX(e), PixelY(e)) + column + CellGrid::kRowCells * int64_t{row};
}

void MarkDanger(World& w, const Enemy& e, int32_t row, int32_t column) {
  w.shots.DangerGrid.Set(EnemyCell(e, row, column), 1);
}

void Stamp2(World& w, const Enemy& e) {
  for (int row = 0; row < 2; ++row) MarkDanger(w, e, row, 0);
}

void Stamp3(World& w, const Enemy& e) {
  for (int row = 0; row < 3; ++row) MarkDanger(w, e, row, 0);
}

void DrawEnemy(WorldPort& out, const Enemy& e, int32_t dx, int32_t dy, const SheetRect& picture) {
  BlitKeyed(out.Screen(), 5, PixelX(e) + dx, PixelY(e) + dy, picture);
}

int32_t Aim(const WorldPort& out, const Enemy& e) {
  return AimAngle(PixelX(e), PixelY(e), out.CraftX(), out.CraftY());
}

void FireAimedShot(World& w, WorldPort& out, const Enemy& e) {
  // Aim measures from the enemy's own position but the shot starts 10 pixels lower, so it flies
  // parallel to the aimed line.
  FireEnemyShot(w, out, 1, e.X, e.Y + 40, Aim(out, e), 50, 1);
}

void StepAlongHeading(const World& w, Enemy& e) {
  PolarStep(w, e.Angle, e.Speed, e.X, e.Y);
}
