#pragma once

#include <string_view>

#include "indexed_image.h"
#include "palette.h"

// How a caption is lettered: a vertical gradient through its material (top shade, bottom
// shade), a bold weight, and a rim of ink with a second, coloured rim outside it.
struct CaptionStyle {
  Ramp Fill;
  float TopShade = 1.0f;
  float BottomShade = 0.3f;
  int Bold = 1;
  uint8_t InnerRim = ramp::kGrey.First;
  uint8_t OuterRim = 0;
};

// Letters the text to fit the sprite (largest size that fits inside a margin), centred. With
// `stretch`, the lettering is also scaled to fill the sprite's height, squashing or stretching.
void LetterCaption(IndexedImage& sprite, std::string_view text, const CaptionStyle& style,
                   int margin = 2, bool stretch = false);
