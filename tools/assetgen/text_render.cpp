/*
 * Turns a line of UTF-8 into a coverage mask with FreeType. RenderText decodes the text, draws the
 * glyphs along a baseline on an oversized canvas while tracking the inked bounds, then copies out
 * that box. The library and its two faces live in one shared FontLibrary, opened on first use and
 * kept until the program ends.
 */
#include "text_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/opentype/ipafont-gothic/";

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // The mask strips the length bits from the lead byte. E3 81 82 has two extra bytes: 3, then
    // 0xC1, then 0x3042. A sequence cut off by the end of the string yields the bits read so far.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

struct FontLibrary {
  FontLibrary() {
    if (FT_Init_FreeType(&Library) != 0) throw std::runtime_error("FreeType did not start");
  }
  ~FontLibrary() {
    // Faces are closed before the library, because FT_Done_FreeType also frees those still open.
    for (FT_Face f : Faces) {
      if (f != nullptr) FT_Done_Face(f);
    }
    FT_Done_FreeType(Library);
  }
  FT_Face Face(FontFace which) {
    const int slot = which == FontFace::Fixed ? 1 : 0;
    if (Faces[slot] == nullptr) {
      const std::string path = std::string(kFontDir) + (slot == 1 ? "ipag.ttf" : "ipagp.ttf");
      if (FT_New_Face(Library, path.c_str(), 0, &Faces[slot]) != 0) {
        // An empty slot lets a later call try again and keeps the destructor from closing a face
        // that never opened.
        Faces[slot] = nullptr;
        throw std::runtime_error("cannot open font " + path);
      }
    }
    return Faces[slot];
  }

  FT_Library Library = nullptr;
  FT_Face Faces[2] = {nullptr, nullptr};
};

FontLibrary& Fonts() {
  static FontLibrary fonts;
  return fonts;
}

}  // namespace

TextMask RenderText(std::string_view utf8, int pixelSize, FontFace which) {
  FT_Face face = Fonts().Face(which);
  FT_Set_Pixel_Sizes(face, 0, pixelSize);
  const std::u32string text = DecodeUtf8(utf8);

  // First pass: lay the glyphs out on a generous canvas around a baseline.
  const int ascent = pixelSize * 2;
  const int canvasHeight = pixelSize * 3;
  // Starting one pixelSize in leaves room for glyphs that reach left of the pen. Three characters
  // at size 10 get a 50 by 30 canvas with the pen at 10 and the baseline at 20.
  int penX = pixelSize;
  const int canvasWidth = pixelSize * (static_cast<int>(text.size()) + 2);
  std::vector<uint8_t> canvas(static_cast<size_t>(canvasWidth) * canvasHeight, 0);
  // The inked pixels' bounds, kept while drawing: a scan of the whole canvas
  // afterwards would cost more than the glyphs.
  int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
  for (char32_t cp : text) {
    // A character that fails to load is skipped without moving the pen.
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    for (unsigned row = 0; row < g->bitmap.rows; ++row) {
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const int x = penX + g->bitmap_left + static_cast<int>(col);
        const int y = ascent - g->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight) continue;
        const uint8_t coverage = g->bitmap.buffer[row * g->bitmap.pitch + col];
        if (coverage == 0) continue;
        uint8_t& dst = canvas[static_cast<size_t>(y) * canvasWidth + x];
        // Where neighbouring glyphs overlap, the stronger coverage stays.
        dst = std::max(dst, coverage);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
    }
    // The advance is in 64ths of a pixel and its fraction is dropped: 650 moves the pen by 10.
    penX += static_cast<int>(g->advance.x >> 6);
  }

  // Second pass: crop to the inked pixels.
  TextMask mask;
  // Nothing was inked, as with empty text or spaces, so the mask stays 0 by 0.
  if (maxX < 0) return mask;
  mask.Width = maxX - minX + 1;
  mask.Height = maxY - minY + 1;
  mask.Coverage.resize(static_cast<size_t>(mask.Width) * mask.Height);
  for (int y = 0; y < mask.Height; ++y) {
    for (int x = 0; x < mask.Width; ++x) {
      mask.Coverage[static_cast<size_t>(y) * mask.Width + x] =
          canvas[static_cast<size_t>(y + minY) * canvasWidth + x + minX];
    }
  }
  return mask;
}
