/*
 * Turns the bytes of a BMP file into rows of palette indexes. The headers are checked first, then
 * the size, then whether the pixel data fits in the file, and each check makes the reads after it
 * valid. The picture is written only once all have passed, so a refused file leaves it as it was.
 */
#include "display/bmp_reader.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderMinSize = 40;

// Builds the little-endian value byte by byte, whatever the alignment or host order; the caller
// must have checked the length.
uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
         uint32_t{b[at + 3]} << 24;
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool Fail(std::string& error, const char* reason) {
  error = reason;
  return false;
}

}  // namespace

bool DecodeIndexedBmp(std::span<const uint8_t> file, IndexedPicture& picture, std::string& error) {
  if (file.size() < kFileHeaderSize + kInfoHeaderMinSize || file[0] != 'B' || file[1] != 'M')
    return Fail(error, "BMPファイルではありません");
  const uint32_t pixelOffset = ReadU32(file, 10);
  const uint32_t infoSize = ReadU32(file, 14);
  if (infoSize < kInfoHeaderMinSize || infoSize > file.size() - kFileHeaderSize)
    return Fail(error, "BMPのヘッダーが壊れています");
  const auto width = static_cast<int32_t>(ReadU32(file, 18));
  const auto rawHeight = static_cast<int32_t>(ReadU32(file, 22));
  const uint16_t planes = ReadU16(file, 26);
  const uint16_t bitCount = ReadU16(file, 28);
  const uint32_t compression = ReadU32(file, 30);
  if (planes != 1 || bitCount != 8 || compression != 0)
    return Fail(error, "8ビットの非圧縮BMPではありません");
  // A negative height marks rows stored top first.
  const bool topDown = rawHeight < 0;
  // Widened first, since the lowest 32-bit value has no positive counterpart in 32 bits.
  const int64_t height = std::llabs(int64_t{rawHeight});
  if (width <= 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide)
    return Fail(error, "BMPの大きさが正しくありません");

  // Stored rows are padded to a multiple of 4 bytes: width 5 takes 8.
  const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  const size_t dataSize = stride * static_cast<size_t>(height);
  // The offset is compared with the size before the subtraction, which would otherwise wrap
  // around.
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > file.size() ||
      file.size() - pixelOffset < dataSize)
    return Fail(error, "BMPの画素データが足りません");

  picture.Width = width;
  picture.Height = static_cast<int>(height);
  picture.Pixels.resize(static_cast<size_t>(width) * picture.Height);
  for (int row = 0; row < picture.Height; ++row) {
    // In a bottom-up file of height 3, output row 0 is stored row 2.
    const int stored = topDown ? row : picture.Height - 1 - row;
    const uint8_t* src = file.data() + pixelOffset + static_cast<size_t>(stored) * stride;
    std::copy(src, src + width, picture.Pixels.begin() + static_cast<ptrdiff_t>(row) * width);
  }
  return true;
}
