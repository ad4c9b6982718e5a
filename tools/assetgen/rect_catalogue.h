#pragma once

#include <span>
#include <string_view>

#include "indexed_image.h"

// The pictures the generator writes. Sheets 1..6 are the play's sprite sheets; 8..10 the
// launcher's pictures.
struct SheetSpec {
  int Id;
  std::string_view FileName;
  int Width;
  int Height;
};

// Paints one picture into a sprite of its rectangle's size; variant picks the frame.
using Painter = void (*)(IndexedImage& sprite, int variant);

// One named source rectangle of a sheet and the art that fills it.
struct NamedRect {
  int Sheet;
  std::string_view Name;
  PixelRect Rect;
  Painter Paint;
  int Variant;
};

std::span<const SheetSpec> SheetSpecs();
const SheetSpec* FindSheet(int id);

// Every source rectangle the game draws from, clipped to its picture.
std::span<const NamedRect> RectCatalogue();

// The rectangle of that name on that sheet; throws std::out_of_range when there is none.
const NamedRect& FindRect(int sheet, std::string_view name);
