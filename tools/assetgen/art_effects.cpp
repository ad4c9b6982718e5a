/*
 * Paints the muzzle flash, the player's shot, the explosion and the charge effects into indexed
 * sprites. Most are built from stars, discs and polygons laid over each other, wide and dim first,
 * small and bright last, so the order of the calls decides what stays visible. The explosion's
 * fire and smoke are instead worked out pixel by pixel from a set of overlapping puffs.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art.h"
#include "raster.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A star of `rays` tapering spikes around (cx, cy).
void Star(IndexedImage& s, float cx, float cy, int rays, float inner, float outer, float turn,
          uint8_t index) {
  std::vector<Vec2> pts;
  // Corners alternate between the outer and inner radius, a step of pi / rays apart, with the
  // first spike at the angle turn. Four rays give eight corners, 45 degrees apart.
  for (int i = 0; i < rays * 2; ++i) {
    const float a = turn + i * kPi / rays;
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  FillPolygon(s, pts, index);
}

// Concentric glow: each ring one shade brighter towards the centre.
void Glow(IndexedImage& s, float cx, float cy, float rx, float ry, Ramp ramp, int rings) {
  // Rings must go from the largest inwards, or the later ones would cover the brighter centre.
  // Three rings have radii of 1, 2/3 and 1/3 and shades of 0.35, 0.675 and 1. The max avoids a
  // division by zero for a single ring.
  for (int i = 0; i < rings; ++i) {
    const float k = 1.0f - static_cast<float>(i) / rings;
    FillEllipse(s, cx, cy, rx * k, ry * k, ramp.At(0.35f + 0.65f * i / std::max(1, rings - 1)));
  }
}

}  // namespace

void PaintMuzzleFlash(IndexedImage& s, int age) {
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f;
  const float r = std::min(cx, cy) - 1;
  Star(s, cx, cy, 8, r * 0.3f, r, age * 0.4f, ramp::kOrange.At(0.55f));
  // The turn of pi / 8 is half the gap between the first star's eight spikes, so these four point
  // between them.
  Star(s, cx, cy, 4, r * 0.25f, r * 0.85f, age * 0.4f + kPi / 8, ramp::kOrange.At(0.8f));
  FillEllipse(s, cx, cy, r * 0.42f, r * 0.42f, ramp::kOrange.Lightest());
  FillEllipse(s, cx, cy, r * 0.22f, r * 0.22f, 255);
}

void PaintPlayerShot(IndexedImage& s, int phase) {
  // A bolt flying right: bright head, a tail that thins to the left.
  const float cy = s.Height / 2.0f, head = s.Width - 9.0f;
  // The tail's end is 1 above and below the middle in phase 1, and 2 in the others.
  const float wobble = phase == 1 ? 0.0f : 1.0f;
  const Vec2 outer[] = {{1, cy - 1 - wobble},
                        {head - 4, cy - 6},
                        {s.Width - 1.0f, cy},
                        {head - 4, cy + 6},
                        {1, cy + 1 + wobble}};
  FillPolygon(s, outer, ramp::kCyan.At(0.45f));
  const Vec2 inner[] = {
      {6, cy - 0.5f}, {head - 3, cy - 4}, {s.Width - 3.0f, cy}, {head - 3, cy + 4}, {6, cy + 0.5f}};
  FillPolygon(s, inner, ramp::kCyan.At(0.8f));
  FillEllipse(s, head, cy, 6, 3.2f, ramp::kCyan.Lightest());
  FillEllipse(s, head + 1, cy, 3.5f, 1.8f, 255);
  for (int i = 0; i < 3; ++i) {
    const float x = 4 + i * 8 + phase * 3, y = i % 2 == 0 ? cy - 4 : cy + 4;
    FillBox(s, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 2,
            static_cast<int>(y), ramp::kCyan.At(0.7f));
  }
}

void PaintBlast(IndexedImage& s, int frame) {
  // Puffs of fire that swell, cool and break up into smoke over six frames.
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f;
  // From frame 0 to 5 the size grows from 0.35 to 1 while the heat falls from 1 to 1/6.
  const float grow = 0.35f + 0.13f * frame;
  const float heat = 1.0f - frame / 6.0f;
  for (int y = 0; y < s.Height; ++y) {
    for (int x = 0; x < s.Width; ++x) {
      float density = 0;
      for (int p = 0; p < 9; ++p) {
        // Steps of 2.4 radians, close to the golden angle, spread the puffs around the centre
        // without lining them up. The hashes take the puff's number and not the frame, so the same
        // puffs swell from frame to frame.
        const float a = p * 2.4f + Hash01(p, 7) * 0.8f;
        const float dist = p == 0 ? 0 : (6 + 10 * Hash01(p, 3)) * grow * 1.6f;
        const float px = cx + dist * std::cos(a), py = cy + dist * std::sin(a);
        const float r = (9 + 7 * Hash01(p, 5)) * grow * (p == 0 ? 1.4f : 1.0f);
        const float d = std::hypot(x + 0.5f - px, y + 0.5f - py) / r;
        // The nearest puff wins rather than the sum: 1 at its centre, falling to 0 at its rim.
        // Pixels outside all puffs keep 0 and are skipped below.
        density = std::max(density, 1.0f - d);
      }
      // Grain in two-pixel clumps, and only a little at the rim, so the cooling smoke breaks
      // up into puffs rather than single-pixel noise.
      const float grain = Hash01(x / 2, y / 2, frame) * 0.18f;
      if (density <= 0.02f + grain * (frame >= 4 ? 0.8f : 0.3f)) continue;
      const float t = density * heat * 1.5f + grain;
      uint8_t c;
      // By frame 5 the heat term is at most 0.25 and the grain adds less than 0.2, so this hottest
      // shade no longer occurs. Smoke is possible from frame 3 on.
      if (t > 0.55f) {
        c = ramp::kFire.At(0.55f + (t - 0.55f));
      } else if (t > 0.25f || frame < 3) {
        c = ramp::kFire.At(0.15f + t);
      } else {
        c = ramp::kRock.At(0.2f + density * 0.6f);
      }
      s.Set(x, y, c);
    }
  }
  if (frame == 0) FillEllipse(s, cx, cy, 6, 6, 255);
}

void PaintCharge(IndexedImage& s, int k) {
  const float cx = 15.5f, cy = 15.5f;
  if (k >= 10) {
    // The charged shot: a plasma ball with a forked tail, flickering between two frames.
    const float bx = s.Width - 22.0f, by = s.Height / 2.0f;
    const int flick = k - 10;
    for (int i = 0; i < 5; ++i) {
      const float y = by + (i - 2) * 6.0f + (flick ? 2 : -2) * (i % 2 ? 1 : -1);
      // The tails are drawn before the ball, which hides their joined ends. Neighbouring tails
      // swing 2 pixels in opposite directions and swap between the two frames.
      ThickLine(s, {2.0f + i % 2 * 6, y}, {bx, by}, 3, ramp::kCyan.At(0.4f + 0.1f * (i % 3)));
    }
    Glow(s, bx, by, 20, 20, ramp::kCyan, 5);
    Star(s, bx, by, 6, 7, 20, flick * kPi / 6, ramp::kCyan.At(0.85f));
    FillEllipse(s, bx, by, 10, 10, ramp::kIce.Lightest());
    FillEllipse(s, bx + 2, by - 2, 5, 5, 255);
    return;
  }
  // Sparkle of a building charge: level 1..4, two frames each.
  const int level = (k + 1) / 2;
  // Odd k is the turned frame of a level: k of 1 and 2 give level 1, 7 and 8 give level 4.
  const int flick = k % 2;
  const float r = 4.0f + level * 2.8f;
  Glow(s, cx, cy, r, r, ramp::kCyan, 3);
  // The cap of 15 keeps the spikes within 0.5 to 30.5 around the fixed centre; at level 4 they
  // would otherwise reach 22.8.
  Star(s, cx, cy, 4, r * 0.25f, std::min(15.0f, r * 1.5f), flick * kPi / 4, ramp::kIce.At(0.8f));
  FillEllipse(s, cx, cy, r * 0.35f, r * 0.35f, 255);
  for (int i = 0; i < level * 2; ++i) {
    const float a = i * 2.0f + flick;
    const float d = r + 2 + 3 * Hash01(i, level, flick);
    const int x = static_cast<int>(cx + d * std::cos(a)),
              y = static_cast<int>(cy + d * std::sin(a));
    FillBox(s, x, y, x + (i % 2), y + (i % 2), ramp::kIce.Lightest());
  }
}
