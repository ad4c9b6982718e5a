#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "indexed_image.h"
#include "palette.h"

struct Vec2 {
  float X = 0, Y = 0;
};

// Hard-edged filling in palette indexes; a pixel is inside when its centre is.
void FillPolygon(IndexedImage& image, std::span<const Vec2> points, uint8_t index);
void FillEllipse(IndexedImage& image, float cx, float cy, float rx, float ry, uint8_t index);
void FillBox(IndexedImage& image, int x0, int y0, int x1, int y1, uint8_t index);
void ThickLine(IndexedImage& image, Vec2 a, Vec2 b, float width, uint8_t index);

// Rings every shape with one pixel of the given index on its four sides, so that it stays
// readable over any backdrop.
void Outline(IndexedImage& image, uint8_t index);

// How one region of a mask is shaded: each region is lit as a rounded pillow whose edges fall
// away over `Round` pixels, with the light from the upper left.
struct RegionShade {
  uint8_t Region;
  Ramp Material;
  float Round = 4.0f;
  float Low = 0.0f;   // darkest shade used, 0..1 of the ramp
  float High = 1.0f;  // lightest shade used
};

// Replaces each shaded region of a mask (pixel values are region numbers) with the shades of
// its material. Regions not listed keep their values, so a mask may carry finished colours too.
void ShadeRegions(IndexedImage& mask, std::span<const RegionShade> shades);

// A small deterministic hash in 0..1, for scattered detail that is the same on every build.
float Hash01(int a, int b, int c = 0);

// An ellipse shaded as a ball lit from the upper left, between two shades of a ramp.
void ShadedBall(IndexedImage& image, float cx, float cy, float rx, float ry, Ramp ramp,
                float low = 0.0f, float high = 1.0f);
