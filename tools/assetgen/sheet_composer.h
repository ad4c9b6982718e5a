#pragma once

#include "indexed_image.h"
#include "rect_catalogue.h"

// Paints every named rectangle of a sheet into a fresh picture of the sheet's size. Where two
// rectangles overlap, the shared pixels stay empty so that neither frame shows a sliver of the
// other, unless one rectangle lies wholly inside the other: then the inner picture owns them.
IndexedImage ComposeSheet(const SheetSpec& sheet);

// Which pixels of a rectangle its own picture may fill, row-major over the rectangle.
std::vector<bool> OwnedPixels(const NamedRect& rect);
