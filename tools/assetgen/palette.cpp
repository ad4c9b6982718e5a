/*
 * Defines the 256 colours that the pictures index into. Build places single colours and fills the
 * material ramps by blending between a few colour stops, GamePalette keeps the one shared result,
 * and EncodePaletteFile turns a palette into bytes. Drawing code picks a shade with Ramp::At,
 * which returns a palette index and not a colour.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

uint8_t Ramp::At(float t) const {
  // Clamping keeps the result inside this ramp, since an index beyond it would belong to another
  // material. Rounding picks the nearest step: kRed.At(0.5) is 37 + lround(3.5) = 41.
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  const int step = static_cast<int>(std::lround(clamped * (Count - 1)));
  return static_cast<uint8_t>(First + step);
}

namespace {

Rgb Mix(Rgb a, Rgb b, float t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    // The subtraction is done in int, so a channel that falls from a to b works as well as one
    // that rises.
    return static_cast<uint8_t>(std::lround(x + (y - x) * t));
  };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

// Spreads a ramp through its colour stops, evenly spaced from dark to light.
void FillRamp(Palette& p, Ramp r, std::initializer_list<Rgb> stops) {
  const std::vector<Rgb> s(stops);
  for (int i = 0; i < r.Count; ++i) {
    // The position runs from 0 to the number of stops minus one. For 5 entries and 2 stops, entry
    // 2 lies at 0.5, halfway between the colours. A single entry takes the first stop, which
    // avoids dividing zero by zero.
    const float pos = r.Count == 1 ? 0.0f : static_cast<float>(i) * (s.size() - 1) / (r.Count - 1);
    // The last entry lands exactly on the last stop, where no further segment starts; the limit
    // keeps it in the final segment with a blend of 1. This needs at least two stops.
    const int seg = std::min(static_cast<int>(pos), static_cast<int>(s.size()) - 2);
    p[r.First + i] = Mix(s[seg], s[seg + 1], pos - seg);
  }
}

Palette Build() {
  // Index 0 is not assigned below and stays black; its colour does not matter where 0 means
  // transparent. The ramps and single entries fill 1 to 255 without gaps or overlaps, so a ramp
  // that grows would overwrite its neighbour.
  Palette p{};
  FillRamp(p, ramp::kGrey, {{8, 8, 12}, {72, 74, 86}, {236, 236, 242}});
  p[pal::kLossFlash] = {255, 92, 36};
  FillRamp(p, ramp::kHull, {{26, 32, 52}, {96, 112, 140}, {238, 242, 250}});
  FillRamp(p, ramp::kLeaf, {{8, 34, 20}, {46, 112, 40}, {196, 236, 120}});
  p[pal::kAbyss] = {2, 8, 30};
  FillRamp(p, ramp::kEarth, {{36, 20, 14}, {130, 82, 44}, {232, 196, 132}});
  FillRamp(p, ramp::kRed, {{52, 4, 16}, {200, 30, 30}, {255, 190, 160}});
  FillRamp(p, ramp::kOrange, {{96, 30, 0}, {240, 130, 10}, {255, 252, 180}});
  FillRamp(p, ramp::kPurple, {{30, 8, 52}, {120, 50, 170}, {232, 190, 255}});
  FillRamp(p, ramp::kTeal, {{4, 40, 48}, {30, 150, 140}, {170, 255, 236}});
  p[pal::kDeepWater] = {4, 22, 66};
  FillRamp(p, ramp::kSand, {{62, 44, 30}, {176, 146, 96}, {252, 238, 196}});
  FillRamp(p, ramp::kPink, {{64, 0, 46}, {230, 40, 160}, {255, 200, 244}});
  FillRamp(p, ramp::kCyan, {{0, 40, 90}, {0, 170, 230}, {220, 255, 255}});
  FillRamp(p, ramp::kTower, {{22, 26, 44}, {84, 96, 124}, {188, 200, 222}});
  FillRamp(p, ramp::kGold, {{60, 36, 0}, {210, 150, 20}, {255, 244, 150}});
  FillRamp(p, ramp::kLime, {{36, 64, 0}, {130, 200, 20}, {226, 255, 120}});
  p[pal::kCaptionBar] = {255, 208, 48};
  FillRamp(p, ramp::kRock, {{26, 24, 34}, {96, 88, 92}, {184, 172, 160}});
  FillRamp(p, ramp::kCoral, {{84, 14, 40}, {236, 90, 90}, {255, 200, 170}});
  FillRamp(p, ramp::kWeed, {{6, 36, 24}, {34, 120, 60}, {150, 220, 100}});
  FillRamp(p, ramp::kHaze, {{92, 128, 150}, {140, 170, 186}, {210, 228, 238}});
  p[pal::kDeeperWater] = {10, 38, 100};
  FillRamp(p, ramp::kCloud, {{112, 132, 186}, {196, 210, 236}, {255, 255, 255}});
  FillRamp(p, ramp::kBossMetal, {{28, 16, 40}, {104, 76, 124}, {220, 200, 236}});
  FillRamp(p, ramp::kSea, {{8, 44, 104}, {30, 120, 196}, {190, 240, 255}});
  FillRamp(p, ramp::kFire, {{90, 10, 0}, {240, 110, 10}, {255, 255, 210}});
  FillRamp(p, ramp::kOlive, {{30, 36, 8}, {120, 140, 40}, {230, 236, 150}});
  FillRamp(p, ramp::kNavy, {{6, 8, 36}, {36, 50, 130}, {130, 150, 230}});
  FillRamp(p, ramp::kBlush, {{200, 120, 150}, {255, 220, 230}});
  p[pal::kProgressGround] = {14, 18, 52};
  FillRamp(p, ramp::kIce, {{40, 80, 130}, {120, 190, 230}, {236, 250, 255}});
  p[pal::kSkyBand2] = {96, 146, 232};
  FillRamp(p, ramp::kDusk, {{70, 90, 160}, {170, 180, 230}});
  p[pal::kSkyBand3] = {128, 172, 238};
  FillRamp(p, ramp::kMist, {{150, 180, 200}, {226, 236, 244}});
  p[pal::kSkyBand4] = {164, 198, 242};
  FillRamp(p, Ramp{pal::kWaterBand1, 5}, {{44, 116, 188}, {18, 54, 126}});
  p[pal::kHorizonBand] = {204, 224, 246};
  FillRamp(p, ramp::kDeepGreen, {{4, 30, 40}, {30, 110, 110}, {120, 210, 180}});
  p[pal::kProgressSegment2] = {226, 64, 60};
  FillRamp(p, ramp::kEmber, {{70, 10, 10}, {180, 40, 20}});
  // Seven entries cover 245 to 251 and stop short of the sky colour at 252.
  FillRamp(p, Ramp{pal::kSparkFirst, 7}, {{150, 20, 0}, {255, 120, 10}, {255, 246, 120}});
  p[pal::kSky] = {66, 118, 224};
  p[253] = {255, 252, 206};
  p[pal::kProgressSegment1] = {255, 236, 120};
  p[pal::kWhite] = {255, 255, 255};
  return p;
}

}  // namespace

const Palette& GamePalette() {
  static const Palette palette = Build();
  return palette;
}

std::vector<uint8_t> EncodePaletteFile(const Palette& palette) {
  std::vector<uint8_t> bytes;
  bytes.reserve(768);
  for (const Rgb& c : palette) {
    bytes.push_back(c.R);
    // Blue goes before green here: the sky colour {66, 118, 224} is written as 66, 224, 118.
    bytes.push_back(c.B);
    bytes.push_back(c.G);
  }
  return bytes;
}
