#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Grey coverage (0..255) of one line of text, tightly cropped to its inked pixels.
struct TextMask {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Coverage;

  uint8_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height ? Coverage[y * Width + x] : 0;
  }
};

enum class FontFace { Proportional, Fixed };

// Renders UTF-8 text with the installed Japanese gothic font at the given pixel size.
// Throws std::runtime_error when the font cannot be opened.
TextMask RenderText(std::string_view utf8, int pixelSize, FontFace face = FontFace::Proportional);
