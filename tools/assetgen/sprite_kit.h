#pragma once

#include <initializer_list>

#include "indexed_image.h"
#include "raster.h"

// Shortcuts for hand-drawn sprites: shapes are drawn as numbered regions of a mask, then each
// region is shaded with its material and the whole sprite is ringed with dark ink.
constexpr uint8_t kInk = ramp::kGrey.First;

void Poly(IndexedImage& s, std::initializer_list<Vec2> points, uint8_t region);
void Finish(IndexedImage& s, std::initializer_list<RegionShade> shades, bool outline = true);
// A tiny glowing light: bright centre, one shade darker around it.
void Lamp(IndexedImage& s, float x, float y, float r, Ramp ramp);
