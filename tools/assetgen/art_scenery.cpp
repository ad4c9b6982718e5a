// The scenery sheet: land, sea and the deep, drawn for their layer. Far things are pale and
// soft, near things dark and sharp.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "art.h"
#include "sprite_kit.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Puffy clusters of overlapping rounds, as crowns of trees or clouds.
void Puffs(IndexedImage& s, float x0, float x1, float yTop, float yBase, float size, int seed,
           uint8_t region) {
  int i = 0;
  for (float x = x0; x <= x1; x += size * 0.7f, ++i) {
    const float r = size * (0.6f + 0.5f * Hash01(i, seed));
    const float cy = yBase - (yBase - yTop) * Hash01(i, seed, 1) - r * 0.4f;
    FillEllipse(s, x, std::max(cy, yTop + r), r, r * 0.85f, region);
  }
}

void Cloud(IndexedImage& s, int kind) {
  // Round puffs sitting on a flat base, the tallest in the middle, the back ones first.
  const float w = s.Width, h = s.Height;
  const float base = h - 2;
  ShadedBall(s, w / 2, base - h * 0.2f, w * 0.47f, h * 0.2f, ramp::kCloud, 0.1f, 0.8f);
  const int puffs = std::max(3, static_cast<int>(w / 20));
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = pass; i < puffs; i += 2) {
      const float t = static_cast<float>(i) / (puffs - 1);
      const float middle = 1.0f - std::fabs(2 * t - 1);
      const float ry =
          std::min(h * (0.26f + 0.26f * middle + 0.08f * Hash01(i, kind)), base / 2 - 1);
      const float rx = std::min(ry * 1.2f, w / 4);
      const float cx = std::clamp(w * (0.12f + 0.76f * t), rx + 1, w - rx - 1);
      ShadedBall(s, cx, base - ry - (pass == 0 ? h * 0.1f : 0), rx, ry, ramp::kCloud, 0.15f, 1.0f);
    }
  }
  for (int x = 0; x < s.Width; ++x) {
    for (int y = static_cast<int>(base) - 2; y < s.Height; ++y) {
      if (s.At(x, y) != 0) s.Set(x, y, ramp::kCloud.At(0.15f));
    }
  }
}

void FrontBushes(IndexedImage& s) {
  // Near hedges rushing past: dark round bushes with a little light on their crowns.
  FillBox(s, 0, 30, s.Width - 1, s.Height - 1, ramp::kLeaf.At(0.0f));
  for (int row = 0; row < 2; ++row) {
    int i = 0;
    for (float x = 6 + row * 9; x < s.Width - 6; x += 15, ++i) {
      const float r = 9 + 6 * Hash01(i, 11 + row);
      const float cy = 18 + row * 14 + 8 * Hash01(i, 13 + row);
      ShadedBall(s, x, cy, std::min(r, x), r, ramp::kLeaf, 0.0f, row == 0 ? 0.5f : 0.38f);
    }
  }
}

void Tree(IndexedImage& s) {
  // A poplar: a tall crown of leafy clumps on a slim trunk.
  FillBox(s, 18, 60, 21, s.Height - 1, ramp::kEarth.At(0.25f));
  FillBox(s, 18, 60, 18, s.Height - 1, ramp::kEarth.At(0.5f));
  ShadedBall(s, 20, 38, 16, 34, ramp::kLeaf, 0.1f, 0.6f);
  for (int i = 0; i < 9; ++i) {
    const float y = 10 + i * 7.0f, x = 20 + (i % 2 ? -5.0f : 5.0f) * (1 - i / 12.0f);
    const float r = 6 + 3 * std::sin(i * 0.4f + 0.5f);
    ShadedBall(s, x, y, r, r * 0.9f, ramp::kLeaf, 0.2f, 0.9f);
  }
}

void Tower(IndexedImage& s) {
  // A tall mast with an observation deck, near and sharp, red warning lamps on top.
  Poly(s, {{19, 127}, {23, 30}, {28, 30}, {32, 127}}, 1);
  FillBox(s, 24, 4, 26, 30, 3);
  FillEllipse(s, 25.5f, 36, 13, 7, 2);
  FillBox(s, 14, 41, 37, 45, 2);
  Finish(s, {{1, ramp::kTower, 4, 0.05f, 0.75f},
             {2, ramp::kHull, 4, 0.1f, 0.8f},
             {3, ramp::kRock, 1, 0.2f, 0.6f}});
  for (int y = 55; y < 125; y += 10) FillBox(s, 21, y, 30, y, ramp::kTower.At(0.1f));
  for (int x = 15; x <= 36; x += 4) FillBox(s, x, 35, x + 1, 36, ramp::kCyan.Lightest());
  Lamp(s, 25, 3, 1, ramp::kRed);
}

void FarStructure(IndexedImage& s) {
  // A distant citadel in the haze: domes and towers, soft and pale.
  const float w = s.Width, h = s.Height;
  FillBox(s, 0, static_cast<int>(h * 0.62f), s.Width - 1, s.Height - 1, 1);
  FillEllipse(s, w * 0.5f, h * 0.62f, w * 0.2f, h * 0.42f, 1);
  FillEllipse(s, w * 0.22f, h * 0.66f, w * 0.1f, h * 0.26f, 1);
  FillEllipse(s, w * 0.8f, h * 0.66f, w * 0.12f, h * 0.3f, 1);
  for (int i = 0; i < 7; ++i) {
    const int x = static_cast<int>(w * (0.08f + 0.13f * i));
    FillBox(s, x, static_cast<int>(h * (0.15f + 0.25f * Hash01(i, 9))), x + 7, s.Height - 1, 1);
  }
  FillBox(s, static_cast<int>(w * 0.5f) - 2, 1, static_cast<int>(w * 0.5f) + 2,
          static_cast<int>(h * 0.3f), 1);
  Finish(s, {{1, ramp::kHaze, 12, 0.0f, 0.9f}}, false);
  for (int y = static_cast<int>(h * 0.72f); y < s.Height - 4; y += 9) {
    for (int x = 6; x < s.Width; x += 11) {
      if (Hash01(x, y) < 0.25f) FillBox(s, x, y, x + 1, y + 1, ramp::kHaze.At(0.95f));
    }
  }
}

// The script lays the far sea band every 450 pixels, each copy over the one before: the swells
// repeat every 450 pixels, and the band's two ends rise out of the water as wedges, so that a
// copy's end melts into the one beneath it and the first and last copies end in a clean point.
void FarSea(IndexedImage& s) {
  constexpr float kPeriod = 450, kLead = 24, kTail = 36;
  const float h = s.Height;
  for (int x = 0; x < s.Width; ++x) {
    const float p = kTwoPi * (x % 450) / kPeriod;
    const float crest = 5 + 2.5f * std::sin(3 * p) + 1.5f * std::sin(7 * p + 1);
    const float fromEnd = std::min(x / kLead, (s.Width - 1 - x) / kTail);
    const float top = std::max(crest, h - 1 - (h - 1 - crest) * std::min(1.0f, fromEnd));
    for (int y = static_cast<int>(std::ceil(top)); y < s.Height; ++y) {
      const float depth = (y - crest) / (h - crest);
      const float wave = std::sin(11 * p + y * 1.3f) * 0.5f + 0.5f;
      uint8_t c = ramp::kSea.At(0.72f - 0.4f * depth + 0.12f * wave);
      if (y == static_cast<int>(std::ceil(crest))) c = ramp::kIce.At(0.8f);
      if (Hash01(x % 450, y, 21) > 0.985f) c = ramp::kIce.Lightest();
      s.Set(x, y, c);
    }
  }
}

// Surf where the land meets the sea: a broken white line over a pale one.
void Surf(IndexedImage& s, int seed) {
  for (int x = 0; x < s.Width; ++x) {
    for (int y = s.Height - 3; y < s.Height; ++y) {
      if (s.At(x, y) == 0) continue;
      const bool crest = y == s.Height - 3 && Hash01(x / 3, seed) < 0.6f;
      s.Set(x, y, crest ? ramp::kIce.Lightest() : ramp::kIce.At(0.7f));
    }
  }
}

// A land outline as region 1, its corners given as fractions of the sprite's size and its ends
// on the bottom row.
void Profile(IndexedImage& s, std::initializer_list<Vec2> fractions) {
  std::vector<Vec2> points;
  for (const Vec2& f : fractions) points.push_back({f.X * (s.Width - 1), f.Y * (s.Height - 1)});
  FillPolygon(s, points, 1);
}

// The large island is far off: a hazy mountain with a wooded flank and a lighthouse on its
// eastern cape. The script draws the small islet over its middle, lower down, so the mountain
// rises well above the islet's top and reads as the land behind it.
void FarIsland(IndexedImage& s) {
  const float w = s.Width, h = s.Height;
  Profile(s, {{0.0f, 1.0f},
              {0.14f, 0.62f},
              {0.3f, 0.3f},
              {0.4f, 0.22f},
              {0.52f, 0.04f},
              {0.62f, 0.14f},
              {0.76f, 0.46f},
              {0.86f, 0.56f},
              {0.97f, 0.6f},
              {1.0f, 1.0f}});
  Puffs(s, w * 0.16f, w * 0.44f, h * 0.5f, h * 0.72f, 9, 7, 2);
  Puffs(s, w * 0.62f, w * 0.84f, h * 0.56f, h * 0.74f, 8, 8, 2);
  FillBox(s, static_cast<int>(w * 0.9f), static_cast<int>(h * 0.2f), static_cast<int>(w * 0.9f) + 5,
          static_cast<int>(h * 0.6f), 3);
  Finish(s,
         {{1, ramp::kHaze, 30, 0.05f, 0.55f},
          {2, ramp::kDeepGreen, 6, 0.35f, 0.6f},
          {3, ramp::kHull, 2, 0.5f, 1.0f}},
         false);
  FillBox(s, static_cast<int>(w * 0.9f), static_cast<int>(h * 0.34f),
          static_cast<int>(w * 0.9f) + 5, static_cast<int>(h * 0.38f), ramp::kRed.At(0.6f));
  Lamp(s, w * 0.9f + 2.5f, h * 0.17f, 1.5f, ramp::kGold);
  Surf(s, 23);
}

// The small islet is near: dark cliffs under a green crown, a sand spit to the east.
void NearIslet(IndexedImage& s) {
  const float w = s.Width, h = s.Height;
  Profile(s, {{0.01f, 1.0f},
              {0.08f, 0.6f},
              {0.2f, 0.42f},
              {0.5f, 0.36f},
              {0.66f, 0.5f},
              {0.7f, 0.72f},
              {0.72f, 1.0f}});
  Poly(s, {{w * 0.6f, h - 1}, {w * 0.68f, h * 0.8f}, {w * 0.9f, h * 0.86f}, {w - 3, h - 1}}, 3);
  Puffs(s, w * 0.08f, w * 0.64f, h * 0.3f, h * 0.56f, 9, 6, 2);
  for (float x = w * 0.1f; x < w * 0.68f; x += 9) {  // strata in the cliff face
    ThickLine(s, {x, h * 0.62f}, {x - 3, h - 4}, 1, 4);
  }
  Finish(s, {{1, ramp::kRock, 6, 0.05f, 0.7f},
             {4, ramp::kRock, 1, 0.05f, 0.2f},
             {2, ramp::kLeaf, 5, 0.15f, 0.85f},
             {3, ramp::kSand, 3, 0.3f, 0.85f}});
  Surf(s, 22);
}

// The sea floor rushing past in front, laid every 500 pixels: boulders half sunk in a bank of
// silt that is solid to its top row or the next, so nothing of the surface strip, which
// sinks behind it, shows between them.
void SeaFloorFront(IndexedImage& s) {
  constexpr int kPeriod = 500;
  for (int x = 0; x < s.Width; ++x) {
    const float p = kTwoPi * (x % kPeriod) / kPeriod;
    const int top = std::sin(9 * p) + 0.5f * std::sin(23 * p) > 0.6f ? 1 : 0;
    for (int y = top; y < s.Height; ++y) {
      const float t = static_cast<float>(y - top) / (s.Height - top);
      s.Set(x, y, ramp::kDeepGreen.At(0.3f - 0.3f * t + 0.08f * Hash01(x % kPeriod, y, 35)));
    }
  }
  for (int i = 0; i < 40; ++i) {
    const float x = 8 + i * kPeriod / 40.0f, r = 6 + 5 * Hash01(i, 31);
    const Ramp stone = i % 3 == 0 ? ramp::kRock : ramp::kDeepGreen;
    for (float copy : {x - kPeriod, x, x + kPeriod}) {
      ShadedBall(s, copy, 4 + 10 * Hash01(i, 32) + r * 0.4f, r * 1.3f, r, stone, 0.0f, 0.5f);
    }
  }
  for (int k = 0; k < 60; ++k) {
    const int x = static_cast<int>(Hash01(k, 33) * kPeriod),
              y = 22 + static_cast<int>(Hash01(k, 34) * 9);
    for (int copy = x; copy < s.Width; copy += kPeriod) s.Set(copy, y, ramp::kSand.At(0.2f));
  }
}

// A seabed boulder: three lumps lit from above, a crack between them, a cap of green growth.
void Rock(IndexedImage& s) {
  ShadedBall(s, 22, 40, 20, 19, ramp::kRock, 0.05f, 0.7f);
  ShadedBall(s, 42, 42, 17, 17, ramp::kRock, 0.0f, 0.6f);
  ShadedBall(s, 32, 26, 17, 16, ramp::kRock, 0.1f, 0.85f);
  FillBox(s, 3, 56, 57, 59, ramp::kRock.At(0.05f));
  ThickLine(s, {30, 38}, {36, 56}, 1, ramp::kRock.At(0.05f));
  ThickLine(s, {30, 38}, {24, 44}, 1, ramp::kRock.At(0.05f));
  for (int i = 0; i < 26; ++i) {
    const float x = 18 + 28 * Hash01(i, 43), y = 11 + 7 * Hash01(i, 44) + std::fabs(x - 32) * 0.3f;
    FillEllipse(s, x, y, 1.6f, 1.2f, ramp::kDeepGreen.At(0.35f + 0.4f * Hash01(i, 45)));
  }
  Outline(s, kInk);
}

// A branching fan coral: each limb forks and thins towards round, paler tips.
void CoralLimb(IndexedImage& s, Vec2 from, float angle, float length, float width, int depth) {
  const Vec2 to{from.X + length * std::cos(angle), from.Y - length * std::sin(angle)};
  ThickLine(s, from, to, width, 1);
  if (depth == 0) {
    FillEllipse(s, to.X, to.Y, width * 0.75f, width * 0.75f, 2);
    return;
  }
  const float spread = 0.42f + 0.1f * depth;
  CoralLimb(s, to, angle + spread, length * 0.72f, width * 0.75f, depth - 1);
  CoralLimb(s, to, angle - spread, length * 0.72f, width * 0.75f, depth - 1);
}

void Coral(IndexedImage& s) {
  const float up = std::numbers::pi_v<float> / 2;
  CoralLimb(s, {24, 56}, up, 17, 6, 3);
  FillEllipse(s, 24, 55, 8, 3, 3);
  Finish(s, {{1, ramp::kCoral, 3, 0.1f, 0.8f},
             {2, ramp::kCoral, 2, 0.5f, 1.0f},
             {3, ramp::kRock, 3, 0.1f, 0.5f}});
  for (int i = 0; i < 30; ++i) {  // polyps
    const int x = static_cast<int>(2 + Hash01(i, 41) * 45),
              y = static_cast<int>(2 + Hash01(i, 42) * 46);
    if (s.At(x, y) != 0 && s.At(x, y) != kInk && s.At(x + 1, y) != kInk)
      s.Set(x, y, ramp::kCoral.Lightest());
  }
}

void Kelp(IndexedImage& s, int seed) {
  // Fronds that the game waves band by band; drawn upright here.
  const int fronds = s.Width / 12;
  for (int i = 0; i < fronds; ++i) {
    const float x = 6 + i * (s.Width - 12.0f) / std::max(1, fronds - 1);
    const float top = 4 + 20 * Hash01(i, seed);
    for (float y = top; y < s.Height; y += 1) {
      const float sway = 2.5f * std::sin(y * 0.12f + i);
      FillEllipse(s, x + sway, y, 2.6f, 1.2f, 1);
    }
    for (float y = top + 6; y < s.Height - 6; y += 11) {
      FillEllipse(s, x + 4 + 2.5f * std::sin(y * 0.12f + i), y, 4, 2, 1);
    }
  }
  Finish(s, {{1, ramp::kWeed, 2}});
}

// The game slides the column sideways in bands five rows high, each band its own way, so every
// bubble sits inside one band: it wobbles as a whole instead of tearing. A bubble is a pale
// ring, lit on its upper left and glinting, five or four pixels across; the wider columns
// carry a second one beside some.
void Bubble(IndexedImage& s, int x, int y, bool large) {
  static const char* const kLarge[] = {".ooo.", "o*..d", "o...d", "o...d", ".ddd."};
  static const char* const kSmall[] = {".oo.", "o*.d", "o..d", ".dd."};
  const char* const* rows = large ? kLarge : kSmall;
  const int size = large ? 5 : 4;
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) {
      const char c = rows[dy][dx];
      if (c == '.') continue;
      s.Set(x + dx, y + dy, c == '*' ? 255 : ramp::kIce.At(c == 'o' ? 0.85f : 0.6f));
    }
  }
}

void Bubbles(IndexedImage& s, int seed) {
  constexpr int kBand = 5;
  bool touching = false;  // a large bubble fills its band, so the band below it stays clear
  for (int band = 0; band * kBand + kBand <= s.Height; ++band) {
    if (std::exchange(touching, false) || Hash01(band, seed, 1) < 0.2f) continue;
    const int count = s.Width > 20 && Hash01(band, seed, 4) < 0.4f ? 2 : 1;
    const int room = s.Width / count;
    for (int k = 0; k < count; ++k) {
      const bool large = k == 0 && Hash01(band, seed, 2) < 0.6f;
      touching = touching || large;
      const int size = large ? 5 : 4;
      const int x = room * k + static_cast<int>((room - size) * Hash01(band, seed, 3 + k));
      Bubble(s, x, band * kBand + (kBand - size) / 2, large);
    }
  }
}

// The sea surface, one row per depth: the far rows on top are pale and fine, the near rows
// deep blue with broad crests. Every row repeats every 639 pixels, as the game wraps it.
void SurfaceStrip(IndexedImage& s) {
  for (int y = 0; y < s.Height; ++y) {
    const float near = static_cast<float>(y) / (s.Height - 1);
    const int waves = static_cast<int>(40 - 28 * near);
    for (int x = 0; x < s.Width; ++x) {
      const float phase = kTwoPi * (x % 639) / 639.0f;
      const float a = std::sin(phase * waves + kTwoPi * Hash01(y, 77));
      const float b = std::sin(phase * (waves * 2 + 3) + kTwoPi * Hash01(y, 78));
      const float v = 0.5f + 0.3f * a + 0.2f * b;
      uint8_t c = ramp::kSea.At(0.85f - 0.6f * near + 0.25f * (v - 0.5f));
      if (v > 0.93f - 0.05f * near) c = ramp::kIce.Lightest();
      s.Set(x, y, c);
    }
  }
}

void SeaweedBed(IndexedImage& s) {
  Kelp(s, 51);
  for (int x = 0; x < s.Width; ++x) {  // the bed they grow from
    for (int y = s.Height - 5; y < s.Height; ++y)
      s.Set(x, y, ramp::kWeed.At(0.1f + 0.1f * ((x / 4) % 2)));
  }
}

}  // namespace

void PaintScenery(IndexedImage& s, int kind) {
  switch (kind) {
    case 0:
      SurfaceStrip(s);
      break;
    case 1:
      FrontBushes(s);
      break;
    case 2:
      Tree(s);
      break;
    case 3:
      Tower(s);
      break;
    case 4:
      FarStructure(s);
      break;
    case 21:
      FarSea(s);
      break;
    case 22:
      NearIslet(s);
      break;
    case 23:
      FarIsland(s);
      break;
    case 31:
      SeaFloorFront(s);
      break;
    case 32:
      SeaweedBed(s);
      break;
    case 33:
      Rock(s);
      break;
    case 34:
      Coral(s);
      break;
    case 35:
    case 36:
      Kelp(s, kind);
      break;
    case 37:
    case 38:
    case 39:
      Bubbles(s, kind);
      break;
    default:
      Cloud(s, kind);
      break;
  }
}
