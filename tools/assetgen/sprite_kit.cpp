/*
 * Wraps the raster calls into short steps for drawing, shading and lighting a sprite.
 */
#include "sprite_kit.h"

#include <vector>

void Poly(IndexedImage& s, std::initializer_list<Vec2> points, uint8_t region) {
  const std::vector<Vec2> pts(points);
  FillPolygon(s, pts, region);
}

void Finish(IndexedImage& s, std::initializer_list<RegionShade> shades, bool outline) {
  const std::vector<RegionShade> list(shades);
  ShadeRegions(s, list);
  if (outline) Outline(s, kInk);
}

void Lamp(IndexedImage& s, float x, float y, float r, Ramp ramp) {
  // The wider, darker disc goes first; the lightest one then covers all but its rim.
  FillEllipse(s, x, y, r + 1, r + 1, ramp.At(0.6f));
  FillEllipse(s, x, y, r, r, ramp.Lightest());
  s.Set(static_cast<int>(x), static_cast<int>(y), 255);
}
