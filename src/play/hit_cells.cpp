/*
 * Presents the frame with the marked danger cells outlined in red and the craft's cells in green,
 * or the nearest colours the palette has. It shares ForEachCraftCell with TestDangerGrid, so the
 * outlines show the cells the hit test reads.
 */
#include "play/hit_cells.h"

#include "game/game.h"
#include "play/craft_hits.h"
#include "world/cell_grid.h"

namespace {

constexpr int kCellPixels = 8;
constexpr int64_t kScreenRows = kScreenHeight / kCellPixels;
constexpr int64_t kScreenColumns = kScreenWidth / kCellPixels;

// The palette entry nearest to the colour, as the palette stands at this frame.
uint8_t NearestEntry(const Display& d, int red, int green, int blue) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = d.PaletteEntries[i];
    const long dr = e.red - red, dg = e.green - green, db = e.blue - blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

void OutlineCell(PixelPlane& plane, int64_t cell, uint8_t colour) {
  // The craft's cells are counted from y - 4, which is negative at the top edge.
  if (cell < 0) return;
  const int64_t column = cell % CellGrid::kRowCells, row = cell / CellGrid::kRowCells;
  // Without the column test, a cell right of the screen would wrap round to the left of later
  // pixel rows.
  if (column >= kScreenColumns || row >= kScreenRows) return;
  // Column 3, row 2 covers x 24 to 31 and y 16 to 23.
  const int left = static_cast<int>(column) * kCellPixels;
  const int top = static_cast<int>(row) * kCellPixels;
  for (int i = 0; i < kCellPixels; ++i) {
    plane[top * kScreenWidth + left + i] = colour;
    plane[(top + kCellPixels - 1) * kScreenWidth + left + i] = colour;
    plane[(top + i) * kScreenWidth + left] = colour;
    plane[(top + i) * kScreenWidth + left + kCellPixels - 1] = colour;
  }
}

}  // namespace

void PresentWithHitCells(Game& g) {
  Display& d = g.display;
  if (!d.Open || !d.Screen) return;
  PixelPlane shown = d.BackBuffer;
  const uint8_t danger = NearestEntry(d, 255, 0, 0);
  for (int64_t cell = 0; cell < kScreenRows * CellGrid::kRowCells; ++cell) {
    if (g.world.shots.DangerGrid.At(cell) != 0) OutlineCell(shown, cell, danger);
  }
  const uint8_t craft = NearestEntry(d, 0, 255, 0);
  // Drawn last, so green replaces red where the craft covers a marked cell.
  ForEachCraftCell(g.s, [&](int64_t cell) { OutlineCell(shown, cell, craft); });
  d.Screen->Present(shown.data(), d.PaletteEntries.data());
}
