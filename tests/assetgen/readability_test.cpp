// Pictures that must read over whatever the backdrop bands show behind them, and scenery that
// the script lays end to end without a visible joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "built_sheets.h"
#include "palette.h"

namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of a palette entry, as the web's contrast guidelines define it.
double Luminance(uint8_t index) {
  const Rgb c = GamePalette()[index];
  return 0.2126 * Linear(c.R) + 0.7152 * Linear(c.G) + 0.0722 * Linear(c.B);
}

double Contrast(uint8_t a, uint8_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every colour the backdrop bands paint, from the sky down to the abyss.
const std::vector<uint8_t> kEveryBand{pal::kSky,
                                      pal::kSkyBand2,
                                      pal::kSkyBand3,
                                      pal::kSkyBand4,
                                      pal::kHorizonBand,
                                      224,
                                      225,
                                      226,
                                      227,
                                      228,
                                      pal::kDeeperWater,
                                      pal::kDeepWater,
                                      pal::kAbyss};
// The deep bands: the escort group flies low in the abyss once the descent is over; the deep
// water just above is held to the same mark.
const std::vector<uint8_t> kDeepBands{pal::kDeeperWater, pal::kDeepWater, pal::kAbyss};

constexpr double kReadable = 3.0;

// The pixels reached from beyond the sprite's border, stepping to the four neighbours, through
// pixels whose colour lets the flood pass.
std::vector<char> FloodFromOutside(const IndexedImage& s,
                                   const std::function<bool(uint8_t)>& passes) {
  const int w = s.Width, h = s.Height;
  std::vector<char> flooded(static_cast<size_t>(w) * h, 0);
  std::vector<std::pair<int, int>> todo;
  auto enter = [&](int x, int y) {
    if (!s.Inside(x, y) || flooded[y * w + x] || !passes(s.At(x, y))) return;
    flooded[y * w + x] = 1;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) enter(x, 0), enter(x, h - 1);
  for (int y = 0; y < h; ++y) enter(0, y), enter(w - 1, y);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    enter(x - 1, y), enter(x + 1, y), enter(x, y - 1), enter(x, y + 1);
  }
  return flooded;
}

// How well a sprite's edge stands out from a backdrop: pixels that blend into the backdrop
// (below 3:1) are flooded from outside the sprite; the flood may only take the outermost
// pixels, and the pixels that stop it form a closed ring whose weakest contrast is returned.
// A flood that gets deeper than the edge returns 0.
double EdgeContrast(const IndexedImage& s, uint8_t backdrop) {
  const int w = s.Width, h = s.Height;
  const std::vector<char> flooded =
      FloodFromOutside(s, [&](uint8_t c) { return c == 0 || Contrast(c, backdrop) < kReadable; });
  auto onEdge = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (!s.Inside(x + dx, y + dy) || s.At(x + dx, y + dy) == 0) return true;
      }
    }
    return false;
  };
  double weakest = 1e9;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t c = s.At(x, y);
      if (c == 0) continue;
      if (flooded[y * w + x]) {
        if (!onEdge(x, y)) return 0;
        continue;
      }
      const bool bordersFlood =
          (x > 0 && flooded[y * w + x - 1]) || (x + 1 < w && flooded[y * w + x + 1]) ||
          (y > 0 && flooded[(y - 1) * w + x]) || (y + 1 < h && flooded[(y + 1) * w + x]);
      if (bordersFlood) weakest = std::min(weakest, Contrast(c, backdrop));
    }
  }
  return weakest;
}

// The weakest contrast between a sprite's dark rim (its ink) and what lies just outside it:
// the sprite's own pixels there, or the backdrop where it is transparent. 0 without a rim.
double DarkRimContrast(const IndexedImage& s, uint8_t backdrop) {
  const int w = s.Width, h = s.Height;
  const std::vector<char> outside =
      FloodFromOutside(s, [](uint8_t c) { return c != ramp::kGrey.First; });
  double weakest = 0;
  bool rim = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (s.At(x, y) != ramp::kGrey.First) continue;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        const bool beyond = !s.Inside(nx, ny);
        if (!beyond && !outside[ny * w + nx]) continue;
        const uint8_t next = beyond || s.At(nx, ny) == 0 ? backdrop : s.At(nx, ny);
        const double c = Contrast(ramp::kGrey.First, next);
        weakest = rim ? std::min(weakest, c) : c;
        rim = true;
      }
    }
  }
  return weakest;
}

TEST(Readability, EnemyShotsKeepAReadableRimOnEveryBand) {
  for (const char* name : {"shot1 f1", "shot1 f2", "fan f1", "fan f2", "big f1", "big f2", "big f3",
                           "big f4", "big f5", "beam f1", "beam f2"}) {
    const IndexedImage shot = CutRect(5, name);
    double worst = 1e9;
    double worstDark = 1e9;
    for (uint8_t band : kEveryBand) {
      const double contrast = EdgeContrast(shot, band);
      EXPECT_GE(contrast, kReadable) << name << " over band colour " << int{band};
      worst = std::min(worst, contrast);
      // The dark rim itself keeps reading: what lies outside it stands apart from it.
      const double dark = DarkRimContrast(shot, band);
      EXPECT_GE(dark, kReadable) << name << "'s dark rim over band colour " << int{band};
      worstDark = std::min(worstDark, dark);
    }
    std::printf("%-9s weakest edge contrast over any band %.1f:1, dark rim to its outside %.1f:1\n",
                name, worst, worstDark);
  }
}

TEST(Readability, TheEscortGroupStandsOutFromTheDeep) {
  // Its main body, the ink around it left out, is at least 3:1 from each deep band: four
  // pixels in five.
  for (const char* name : {"k11", "k12 leader"}) {
    const IndexedImage escort = CutRect(5, name);
    for (uint8_t band : kDeepBands) {
      std::vector<double> contrasts;
      for (uint8_t c : escort.Pixels) {
        if (c != 0 && c != ramp::kGrey.First) contrasts.push_back(Contrast(c, band));
      }
      ASSERT_FALSE(contrasts.empty()) << name;
      std::sort(contrasts.begin(), contrasts.end());
      const double fifth = contrasts[contrasts.size() / 5];
      const double median = contrasts[contrasts.size() / 2];
      EXPECT_GE(fifth, kReadable) << name << " over band colour " << int{band};
      std::printf("%-10s over band %3d: median %.1f:1, 80%% of pixels at least %.1f:1\n", name,
                  int{band}, median, fifth);
    }
  }
}

// One column of a picture, summed up: where its opaque part starts and how light it is.
struct ColumnLook {
  int Top = -1;  // -1: the column is empty
  double Light = 0;
};

ColumnLook Look(const IndexedImage& s, int x) {
  ColumnLook look;
  int count = 0;
  for (int y = 0; y < s.Height; ++y) {
    const uint8_t c = s.At(x, y);
    if (c == 0) continue;
    if (look.Top < 0) look.Top = y;
    look.Light += Luminance(c);
    ++count;
  }
  if (count > 0) look.Light /= count;
  return look;
}

// How much two neighbouring columns differ: rows of silhouette plus a measure of shade.
double Step(const ColumnLook& a, const ColumnLook& b) {
  if ((a.Top < 0) != (b.Top < 0)) return 1e6;
  if (a.Top < 0) return 0;
  return std::abs(a.Top - b.Top) + 10 * std::abs(std::log((a.Light + 0.05) / (b.Light + 0.05)));
}

TEST(Readability, TilingSceneryJoinsWithoutASeam) {
  // Copies laid at the script's spacing, the later one drawn over the earlier: where they
  // overlap, neighbouring columns may differ no more than they do inside one copy.
  const struct {
    int Sheet;
    const char* Name;
    int Spacing;
  } pieces[] = {{3, "strip", 639}, {3, "sea 21", 450}, {3, "floor 31", 500}};
  for (const auto& piece : pieces) {
    const IndexedImage one = CutRect(piece.Sheet, piece.Name);
    IndexedImage two(piece.Spacing + one.Width, one.Height);
    Stamp(two, one, 0, 0);
    Stamp(two, one, piece.Spacing, 0);
    // The columns that the next copy leaves uncovered: a copy may shape its ends there.
    double inside = 0;
    for (int x = one.Width - piece.Spacing + 1; x < piece.Spacing; ++x) {
      inside = std::max(inside, Step(Look(one, x - 1), Look(one, x)));
    }
    double joint = 0;
    for (int x = piece.Spacing; x < one.Width; ++x) {
      joint = std::max(joint, Step(Look(two, x - 1), Look(two, x)));
    }
    EXPECT_LE(joint, inside) << piece.Name;
  }
}

}  // namespace
