#include "sheet_composer.h"

#include <array>

#include "palette.h"
#include "text_render.h"

namespace {

bool Within(const PixelRect& inner, const PixelRect& outer) {
  return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
         inner.Bottom <= outer.Bottom;
}

// The first version of every picture: its rectangle outlined and named in a colour of its own.
void PaintLayoutBox(IndexedImage& sprite, const NamedRect& rect, int serial) {
  static constexpr std::array kColours{ramp::kRed,  ramp::kLeaf, ramp::kCyan,   ramp::kGold,
                                       ramp::kPink, ramp::kLime, ramp::kOrange, ramp::kIce};
  const uint8_t colour = kColours[serial % kColours.size()].Lightest();
  for (int x = 0; x < sprite.Width; ++x) {
    sprite.Set(x, 0, colour);
    sprite.Set(x, sprite.Height - 1, colour);
  }
  for (int y = 0; y < sprite.Height; ++y) {
    sprite.Set(0, y, colour);
    sprite.Set(sprite.Width - 1, y, colour);
  }
  const TextMask label = RenderText(rect.Name, 10);
  for (int y = 0; y < label.Height; ++y) {
    for (int x = 0; x < label.Width; ++x) {
      if (label.At(x, y) >= 128) sprite.Set(x + 2, y + 2, colour);
    }
  }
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
        owned[static_cast<size_t>(y - r.Top) * r.Width() + (x - r.Left)] = false;
      }
    }
  }
  return owned;
}

IndexedImage ComposeSheet(const SheetSpec& sheet) {
  IndexedImage image(sheet.Width, sheet.Height);
  int serial = 0;
  for (const NamedRect& rect : RectCatalogue()) {
    if (rect.Sheet != sheet.Id) continue;
    const PixelRect& r = rect.Rect;
    IndexedImage sprite(r.Width(), r.Height());
    if (rect.Paint != nullptr) {
      rect.Paint(sprite, rect.Variant);
    } else {
      PaintLayoutBox(sprite, rect, serial);
    }
    ++serial;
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
