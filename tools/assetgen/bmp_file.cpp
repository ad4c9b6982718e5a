/*
 * Serialises an indexed picture and its palette into the bytes of a bitmap file: headers, colour
 * table, then pixel rows. Both helpers append low byte first whatever the host's byte order, and
 * the order of the calls is the file layout.
 */
#include "bmp_file.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const IndexedImage& image, const Palette& palette) {
  constexpr uint32_t kHeaderBytes = 14 + 40 + 256 * 4;
  // Rows are padded to a multiple of four bytes, as the format requires: a width of 637 gives 640,
  // while 640 stays 640.
  const uint32_t rowBytes = (image.Width + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * image.Height;
  std::vector<uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaderBytes + dataBytes);
  Put32(out, 0);
  Put32(out, kHeaderBytes);
  Put32(out, 40);
  Put32(out, image.Width);
  Put32(out, image.Height);
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);  // no compression
  Put32(out, dataBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 256);
  Put32(out, 256);
  for (const Rgb& c : palette) {
    out.push_back(c.B);
    out.push_back(c.G);
    out.push_back(c.R);
    out.push_back(0);
  }
  // A positive height in the header means bottom-up, so the last row goes first.
  for (int y = image.Height - 1; y >= 0; --y) {
    const auto row = image.Pixels.begin() + y * image.Width;
    out.insert(out.end(), row, row + image.Width);
    out.insert(out.end(), rowBytes - image.Width, 0);
  }
  return out;
}
