#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
};

using Palette = std::array<Rgb, 256>;

// A run of palette entries from dark to light, used as the shades of one material.
struct Ramp {
  uint8_t First;
  uint8_t Count;

  // Shade at t in 0..1 (dark to light), clamped.
  uint8_t At(float t) const;
  uint8_t Darkest() const { return First; }
  uint8_t Lightest() const { return static_cast<uint8_t>(First + Count - 1); }
};

// Entries the game itself names.
namespace pal {
constexpr uint8_t kTransparent = 0;
constexpr uint8_t kProgressFrame = 4;
constexpr uint8_t kLossFlash = 11;
constexpr uint8_t kAbyss = 28;
constexpr uint8_t kDeepWater = 68;
constexpr uint8_t kCaptionBar = 115;
constexpr uint8_t kDeeperWater = 148;
constexpr uint8_t kProgressGround = 201;
constexpr uint8_t kSkyBand2 = 211;
constexpr uint8_t kSkyBand3 = 217;
constexpr uint8_t kSkyBand4 = 223;
constexpr uint8_t kWaterBand1 = 224;  // 224..228 ever deeper
constexpr uint8_t kHorizonBand = 229;
constexpr uint8_t kProgressSegment2 = 240;
constexpr uint8_t kSparkFirst = 245;  // 245..254 hot spark ramp
constexpr uint8_t kProgressFill = 249;
constexpr uint8_t kSky = 252;
constexpr uint8_t kProgressSegment1 = 254;
constexpr uint8_t kWhite = 255;
}  // namespace pal

// Material ramps of the art.
namespace ramp {
constexpr Ramp kGrey{1, 10};  // 1 is the opaque black of the art
constexpr Ramp kHull{12, 8};
constexpr Ramp kLeaf{20, 8};
constexpr Ramp kEarth{29, 8};
constexpr Ramp kRed{37, 8};
constexpr Ramp kOrange{45, 8};
constexpr Ramp kPurple{53, 8};
constexpr Ramp kTeal{61, 7};
constexpr Ramp kSand{69, 8};
constexpr Ramp kPink{77, 8};
constexpr Ramp kCyan{85, 8};
constexpr Ramp kTower{93, 8};
constexpr Ramp kGold{101, 8};
constexpr Ramp kLime{109, 6};
constexpr Ramp kRock{116, 8};
constexpr Ramp kCoral{124, 8};
constexpr Ramp kWeed{132, 8};
constexpr Ramp kHaze{140, 8};
constexpr Ramp kCloud{149, 8};
constexpr Ramp kBossMetal{157, 8};
constexpr Ramp kSea{165, 8};
constexpr Ramp kFire{173, 8};
constexpr Ramp kOlive{181, 8};
constexpr Ramp kNavy{189, 8};
constexpr Ramp kBlush{197, 4};
constexpr Ramp kIce{202, 9};
constexpr Ramp kDusk{212, 5};
constexpr Ramp kMist{218, 5};
constexpr Ramp kDeepGreen{230, 10};
constexpr Ramp kEmber{241, 4};
}  // namespace ramp

const Palette& GamePalette();

// The 768-byte palette file: triples of red, blue, green.
std::vector<uint8_t> EncodePaletteFile(const Palette& palette);
