/*
 * Turns an enemy's quarter-pixel position into grid cells for danger marks and into pixels for
 * sprites and aiming. The behaviours call these helpers after moving, so marks, pictures and shots
 * follow the new position.
 */
#include "world/enemy_common.h"

#include "display/display.h"
#include "game/game.h"
#include "world/aim_angle.h"
#include "world/cell_grid.h"
#include "world/enemy_shots.h"
#include "world/polar_tables.h"

int64_t EnemyCell(const Enemy& e, int32_t row, int32_t column) {
  // Negative rows and columns are valid: BouncerHit passes column -5 to look ahead of the enemy.
  return PixelCell(PixelX(e), PixelY(e)) + column + CellGrid::kRowCells * int64_t{row};
}

void MarkDanger(Game& g, const Enemy& e, int32_t row, int32_t column) {
  g.shots.DangerGrid.Set(EnemyCell(e, row, column), 1);
}

void Stamp2(Game& g, const Enemy& e) {
  for (int row = 0; row < 2; ++row) MarkDanger(g, e, row, 0);
}

void Stamp3(Game& g, const Enemy& e) {
  for (int row = 0; row < 3; ++row) MarkDanger(g, e, row, 0);
}

void DrawEnemy(Game& g, const Enemy& e, int32_t dx, int32_t dy, const SheetRect& picture) {
  BlitKeyed(g.display, 5, PixelX(e) + dx, PixelY(e) + dy, picture);
}

int32_t Aim(const Game& g, const Enemy& e) {
  return AimAngle(PixelX(e), PixelY(e), g.s.CraftX, g.s.CraftY);
}

void FireAimedShot(Game& g, const Enemy& e) {
  // The heading is measured from the enemy's own position, so the shot flies parallel to that
  // line, 10 pixels lower.
  FireEnemyShot(g, 1, e.X, e.Y + 40, Aim(g, e), 50, 1);
}

void StepAlongHeading(const Game& g, Enemy& e) {
  PolarStep(g, e.Angle, e.Speed, e.X, e.Y);
}
