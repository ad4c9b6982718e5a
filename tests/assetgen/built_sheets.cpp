/*
 * Reads the sheet bitmaps back from the game folder and serves them to tests as indexed images.
 * BuiltSheet decodes a file on first request and keeps the picture in a static map; CutRect copies
 * a catalogued rectangle out of that cached picture. The two field readers do no bounds checks, so
 * callers test the size first.
 */
#include "built_sheets.h"

#include <map>
#include <stdexcept>
#include <string>

#include "rect_catalogue.h"
#include "support/test_support.h"

uint32_t Read32(const std::vector<unsigned char>& b, size_t at) {
  // The top byte is widened to unsigned before the shift, because 128 or more shifted by 24 would
  // reach an int's sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

uint16_t Read16(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8);
}

namespace {

// An uncompressed 8-bit bitmap of the sheet's size, rows stored bottom-up.
IndexedImage DecodeSheet(const SheetSpec& sheet) {
  const std::string name(sheet.FileName);
  const std::vector<unsigned char> b = ReadBytes(GameFile(name));
  // Rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const size_t rowBytes = (sheet.Width + 3) & ~3;
  if (b.size() < 54 || static_cast<int>(Read32(b, 18)) != sheet.Width ||
      static_cast<int>(Read32(b, 22)) != sheet.Height ||
      b.size() != Read32(b, 10) + rowBytes * sheet.Height) {
    throw std::runtime_error(name + " in the game folder is not the sheet the build paints");
  }
  IndexedImage image(sheet.Width, sheet.Height);
  for (int y = 0; y < sheet.Height; ++y) {
    const size_t row = Read32(b, 10) + rowBytes * (sheet.Height - 1 - y);
    for (int x = 0; x < sheet.Width; ++x) image.Set(x, y, b[row + x]);
  }
  return image;
}

}  // namespace

const IndexedImage& BuiltSheet(int id) {
  // Map nodes stay put when others are added, so references handed out earlier remain valid.
  static std::map<int, IndexedImage> sheets;
  auto it = sheets.find(id);
  if (it == sheets.end()) it = sheets.emplace(id, DecodeSheet(*FindSheet(id))).first;
  return it->second;
}

IndexedImage CutRect(int sheet, const std::string& name) {
  const PixelRect& r = FindRect(sheet, name).Rect;
  IndexedImage out(r.Width(), r.Height());
  for (int y = 0; y < r.Height(); ++y) {
    for (int x = 0; x < r.Width(); ++x) out.Set(x, y, BuiltSheet(sheet).At(r.Left + x, r.Top + y));
  }
  return out;
}
