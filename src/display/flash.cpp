/*
 * Fills the screen with a palette colour or, with ReduceFlashes, only tints it. The tint goes
 * through a table from each palette index to its replacement, built anew for each flash from the
 * current palette. Each pixel then costs one lookup instead of a palette search.
 */
#include <array>
#include <cstdint>

#include "display/display.h"

namespace {

// Each palette colour a quarter of the way toward the flash's colour, as the
// nearest colour of the palette.
std::array<uint8_t, 256> QuarterTowards(const std::array<PaletteEntry, 256>& palette, int index) {
  const PaletteEntry& flash = palette[static_cast<size_t>(index & 0xFF)];
  std::array<uint8_t, 256> nearest{};
  for (size_t i = 0; i < palette.size(); ++i) {
    const PaletteEntry& from = palette[i];
    // From 100 towards 200 gives 125; a difference under 4 rounds to no change.
    const int red = from.red + (flash.red - from.red) / 4;
    const int green = from.green + (flash.green - from.green) / 4;
    const int blue = from.blue + (flash.blue - from.blue) / 4;
    int best = -1;
    for (size_t j = 0; j < palette.size(); ++j) {
      const PaletteEntry& p = palette[j];
      const int distance = (p.red - red) * (p.red - red) + (p.green - green) * (p.green - green) +
                           (p.blue - blue) * (p.blue - blue);
      // The strict comparison keeps the lowest index among equally near colours.
      if (best < 0 || distance < best) {
        best = distance;
        nearest[i] = static_cast<uint8_t>(j);
      }
    }
  }
  return nearest;
}

}  // namespace

void FlashScreen(Display& d, int index) {
  if (!d.ReduceFlashes) {
    FillBox(d, 0, 0, 639, 479, index);
    return;
  }
  const std::array<uint8_t, 256> tint = QuarterTowards(d.PaletteEntries, index);
  // The clip bounds are inclusive and index the buffer unchecked, so they must lie on the screen.
  for (int y = d.ClipTop; y <= d.ClipBottom; ++y) {
    uint8_t* row = d.BackBuffer.data() + static_cast<size_t>(y) * kScreenWidth;
    for (int x = d.ClipLeft; x <= d.ClipRight; ++x) row[x] = tint[row[x]];
  }
}
