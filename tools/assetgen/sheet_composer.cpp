/*
 * Builds a sheet by painting each of its catalogue rectangles into a sprite of its own and copying
 * over the pixels that rectangle owns. OwnedPixels settles overlaps before the copy, so the order
 * of the catalogue matters only where two rectangles are identical.
 */
#include "sheet_composer.h"

namespace {

// Bounds are inclusive, and equal rectangles lie within each other, so both keep all their pixels.
bool Within(const PixelRect& inner, const PixelRect& outer) {
  return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

std::vector<bool> OwnedPixels(const NamedRect& rect) {
  const PixelRect& r = rect.Rect;
  std::vector<bool> owned(static_cast<size_t>(r.Width()) * r.Height(), true);
  for (const NamedRect& other : RectCatalogue()) {
    if (&other == &rect || other.Sheet != rect.Sheet || Within(r, other.Rect)) continue;
    const PixelRect shared = Intersect(r, other.Rect);
    for (int y = shared.Top; y <= shared.Bottom; ++y) {
      for (int x = shared.Left; x <= shared.Right; ++x) {
        // With columns 0..9 and 8..17 on the same rows, both rectangles give up 8 and 9. An
        // enclosing rectangle loses the whole inner area.
        owned[static_cast<size_t>(y - r.Top) * r.Width() + (x - r.Left)] = false;
      }
    }
  }
  return owned;
}

IndexedImage ComposeSheet(const SheetSpec& sheet) {
  IndexedImage image(sheet.Width, sheet.Height);
  for (const NamedRect& rect : RectCatalogue()) {
    if (rect.Sheet != sheet.Id) continue;
    const PixelRect& r = rect.Rect;
    IndexedImage sprite(r.Width(), r.Height());
    rect.Paint(sprite, rect.Variant);
    const std::vector<bool> owned = OwnedPixels(rect);
    for (int y = 0; y < r.Height(); ++y) {
      for (int x = 0; x < r.Width(); ++x) {
        const uint8_t c = sprite.Pixels[static_cast<size_t>(y) * r.Width() + x];
        if (c != 0 && owned[static_cast<size_t>(y) * r.Width() + x]) {
          image.Set(r.Left + x, r.Top + y, c);
        }
      }
    }
  }
  return image;
}
