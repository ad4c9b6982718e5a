/*
 * Draws filled shapes, outlines and shading into indexed pictures. Shapes are sampled at pixel
 * centres, half a pixel in from the corner, and written through Set, which ignores points outside
 * the picture. Outline and ShadeRegions work on pixels already drawn, so they come after the
 * shapes, and both read from an unchanged copy while writing. ShadeRegions treats the distance to
 * a region's edge as a rounded surface and lights it; ShadedBall computes its surface directly.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FillPolygon(IndexedImage& image, std::span<const Vec2> pts, uint8_t index) {
  if (pts.size() < 3) return;
  float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
  for (const Vec2& p : pts) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(image.Height - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> crossings;
  for (int y = y0; y <= y1; ++y) {
    const float sy = y + 0.5f;
    crossings.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec2& a = pts[i];
      const Vec2& b = pts[(i + 1) % pts.size()];
      // Counting an end on the scan line as above it makes a corner shared by two edges count
      // once, so crossings come in pairs. It also skips horizontal edges, which would divide by
      // zero below.
      if ((a.Y <= sy) == (b.Y <= sy)) continue;
      crossings.push_back(a.X + (sy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Pairs of sorted crossings bound the inside, so where an outline overlaps itself an even
    // overlap stays unpainted.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Fills centres from the left crossing up to, but not including, the right one. A span from
      // 2.0 to 5.0 paints pixels 2, 3 and 4, and a neighbour starting at 5.0 begins with 5, so
      // shared edges leave neither gap nor overlap.
      const int xa = static_cast<int>(std::ceil(crossings[i] - 0.5f));
      const int xb = static_cast<int>(std::ceil(crossings[i + 1] - 0.5f)) - 1;
      for (int x = std::max(0, xa); x <= std::min(image.Width - 1, xb); ++x) {
        image.Set(x, y, index);
      }
    }
  }
}

void FillEllipse(IndexedImage& image, float cx, float cy, float rx, float ry, uint8_t index) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) image.Set(x, y, index);
    }
  }
}

void FillBox(IndexedImage& image, int x0, int y0, int x1, int y1, uint8_t index) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) image.Set(x, y, index);
  }
}

void ThickLine(IndexedImage& image, Vec2 a, Vec2 b, float width, uint8_t index) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  // The floor keeps a line of zero length from dividing by zero; its quad collapses and the two
  // end discs leave a round dot.
  const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const Vec2 quad[] = {
      {a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny}, {b.X - nx, b.Y - ny}, {a.X - nx, a.Y - ny}};
  FillPolygon(image, quad, index);
  FillEllipse(image, a.X, a.Y, width / 2, width / 2, index);
  FillEllipse(image, b.X, b.Y, width / 2, width / 2, index);
}

void Outline(IndexedImage& image, uint8_t index) {
  // Neighbours are tested in a copy; reading the live image would let fresh ring pixels spawn more
  // and flood the background.
  const IndexedImage before = image;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      if (before.At(x, y) != 0) continue;
      if (before.At(x - 1, y) || before.At(x + 1, y) || before.At(x, y - 1) ||
          before.At(x, y + 1)) {
        image.Set(x, y, index);
      }
    }
  }
}

namespace {

// Chamfer distance (in pixels) from each pixel of a region to the nearest pixel outside it.
std::vector<float> DistanceInside(const IndexedImage& mask, uint8_t region) {
  const int w = mask.Width, h = mask.Height;
  constexpr float kFar = 1e6f, kDiag = 1.41421356f;
  std::vector<float> d(static_cast<size_t>(w) * h);
  auto at = [&](int x, int y) -> float {
    // Outside the picture counts as outside the region, so a region cut by the border is rounded
    // off there too.
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
    return d[static_cast<size_t>(y) * w + x];
  };
  for (int i = 0; i < w * h; ++i) d[i] = mask.Pixels[i] == region ? kFar : 0.0f;
  // The first pass carries distances from the left and above, the second from the right and below.
  // Across a tall strip three pixels wide the first leaves 1, 2, 3 and the second lowers that to
  // 1, 2, 1.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float& v = d[static_cast<size_t>(y) * w + x];
      if (v == 0) continue;
      v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + kDiag,
                    at(x + 1, y - 1) + kDiag});
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = w - 1; x >= 0; --x) {
      float& v = d[static_cast<size_t>(y) * w + x];
      if (v == 0) continue;
      v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + kDiag,
                    at(x - 1, y + 1) + kDiag});
    }
  }
  return d;
}

}  // namespace

void ShadeRegions(IndexedImage& mask, std::span<const RegionShade> shades) {
  // Results go to a copy because a shade written into the mask could equal the index of a region
  // still to be processed.
  IndexedImage out = mask;
  const float lx = -0.55f, ly = -0.6f, lz = 0.58f;  // towards the light: left, up, viewer
  for (const RegionShade& s : shades) {
    const std::vector<float> d = DistanceInside(mask, s.Region);
    auto height = [&](int x, int y) {
      if (!mask.Inside(x, y)) return 0.0f;
      const float t = std::min(1.0f, d[static_cast<size_t>(y) * mask.Width + x] / s.Round);
      // A quarter-circle profile: steep at the edge, level from s.Round pixels inwards. With Round
      // 4, distance 1 gives a height of about 2.65 and distance 4 or more gives 4.
      return std::sqrt(t * (2 - t)) * s.Round;
    };
    for (int y = 0; y < mask.Height; ++y) {
      for (int x = 0; x < mask.Width; ++x) {
        if (mask.At(x, y) != s.Region) continue;
        const float gx = (height(x + 1, y) - height(x - 1, y)) / 2;
        const float gy = (height(x, y + 1) - height(x, y - 1)) / 2;
        const float len = std::sqrt(gx * gx + gy * gy + 1);
        // The surface normal is (-gx, -gy, 1) before scaling. On the level inside, both slopes are
        // 0 and lit is 0.58, which puts the shade about 70 percent of the way from Low to High.
        const float lit = std::max(0.0f, (-gx * lx - gy * ly + lz) / len);
        const float t = s.Low + (s.High - s.Low) * std::clamp(0.15f + 0.95f * lit, 0.0f, 1.0f);
        out.Set(x, y, s.Material.At(t));
      }
    }
  }
  mask = out;
}

float Hash01(int a, int b, int c) {
  // Unsigned arithmetic wraps on overflow by definition, so negative inputs work too and equal
  // inputs always give the same value.
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ShadedBall(IndexedImage& image, float cx, float cy, float rx, float ry, Ramp ramp, float low,
                float high) {
  if (rx <= 0 || ry <= 0) return;
  const float lx = -0.5f, ly = -0.62f, lz = 0.6f;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y) {
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f) continue;
      // Completes the unit-sphere normal from the position within the ellipse: 1 at the centre, 0
      // at the rim. At the centre lit is 0.6, which gives 0.64 of the way from low to high.
      const float nz = std::sqrt(1.0f - d2);
      const float lit = std::clamp(dx * lx + dy * ly + nz * lz, 0.0f, 1.0f);
      image.Set(x, y, ramp.At(low + (high - low) * (0.1f + 0.9f * lit)));
    }
  }
}
