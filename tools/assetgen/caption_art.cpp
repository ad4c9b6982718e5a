#include "caption_art.h"

#include <algorithm>

#include "text_render.h"

namespace {

// Inked pixels of the text, thickened by `bold` pixels.
IndexedImage TextShape(const TextMask& mask, int bold) {
  IndexedImage shape(mask.Width + 2 * bold, mask.Height + 2 * bold);
  for (int y = 0; y < mask.Height; ++y) {
    for (int x = 0; x < mask.Width; ++x) {
      if (mask.At(x, y) < 110) continue;
      for (int dy = -bold; dy <= bold; ++dy) {
        for (int dx = -bold; dx <= bold; ++dx) shape.Set(x + bold + dx, y + bold + dy, 1);
      }
    }
  }
  return shape;
}

IndexedImage Rescale(const IndexedImage& from, int width, int height) {
  IndexedImage to(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      to.Set(x, y, from.At(x * from.Width / width, y * from.Height / height));
    }
  }
  return to;
}

}  // namespace

void LetterCaption(IndexedImage& sprite, std::string_view text, const CaptionStyle& style,
                   int margin, bool stretch) {
  const int rims = (style.InnerRim != 0) + (style.OuterRim != 0);
  const int roomW = sprite.Width - 2 * (margin + rims);
  const int roomH = sprite.Height - 2 * (margin + rims);
  // The thickened shape is the mask grown by `bold` on each side: the fit is
  // judged on the mask, and only the chosen size (or the smallest) is thickened.
  IndexedImage shape;
  for (int size = roomH * 2; size >= 6; --size) {
    const TextMask mask = RenderText(text, size);
    const int width = mask.Width + 2 * style.Bold, height = mask.Height + 2 * style.Bold;
    if ((width <= roomW && (stretch || height <= roomH)) || size == 6) {
      shape = TextShape(mask, style.Bold);
      break;
    }
  }
  if (stretch) shape = Rescale(shape, shape.Width, roomH);
  const int ox = (sprite.Width - shape.Width) / 2, oy = (sprite.Height - shape.Height) / 2;
  for (int y = 0; y < shape.Height; ++y) {
    const float t = shape.Height > 1 ? static_cast<float>(y) / (shape.Height - 1) : 0.0f;
    // A bright band across the upper third gives the letters a polished edge.
    const float shade =
        t < 0.12f ? style.TopShade : style.TopShade + (style.BottomShade - style.TopShade) * t;
    for (int x = 0; x < shape.Width; ++x) {
      if (shape.At(x, y) != 0) sprite.Set(ox + x, oy + y, style.Fill.At(shade));
    }
  }
  auto ring = [&sprite](uint8_t colour) {
    const IndexedImage before = sprite;
    for (int y = 0; y < sprite.Height; ++y) {
      for (int x = 0; x < sprite.Width; ++x) {
        if (before.At(x, y) != 0) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) near = before.At(x + dx, y + dy) != 0;
        }
        if (near) sprite.Set(x, y, colour);
      }
    }
  };
  if (style.InnerRim != 0) ring(style.InnerRim);
  if (style.OuterRim != 0) ring(style.OuterRim);
}
