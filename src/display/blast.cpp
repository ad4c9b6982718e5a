/*
 * Draws one explosion frame by looking up its columns in a table and blitting that cell.
 */
#include "display/blast.h"

#include <array>

#include "display/display.h"

namespace {

struct BlastFrame {
  int left, right;  // every frame spans rows 352..414 of sheet 2
};

// Both edges are inclusive, so 65..127 is 63 pixels; the gaps between cells vary, hence a table.
constexpr std::array<BlastFrame, 6> kBlastFrames{{
    {0, 62},
    {65, 127},
    {129, 191},
    {193, 255},
    {257, 319},
    {321, 383},
}};

}  // namespace

void DrawBlast(Display& d, int32_t x, int32_t y, int32_t frame) {
  if (frame < 0 || frame >= static_cast<int32_t>(kBlastFrames.size())) return;
  const BlastFrame& f = kBlastFrames[static_cast<size_t>(frame)];
  Blit(d, 2, x, y, f.left, 352, f.right, 414, kBlitKeyed);
}
