/*
 * Checks three ways of turning the back buffer into output: a hash, 32-bit colours and a palette
 * PNG. The PNG is read back here by a small chunk reader and zlib rather than by the game's own
 * code, so writer and reader can't share a mistake. ReadChunks splits the file, Inflate unpacks
 * the image data, and the test compares the rows with the buffer.
 */
#include "display/frame_output.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <span>

#include "display/palette_png.h"
#include "support/test_support.h"

namespace {

uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at) {
  // The bytes are widened to unsigned before shifting, since a byte of 0x80 or more shifted by 24
  // would not fit a signed int.
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

// Splits a PNG into its chunks, checking the signature and every chunk's CRC.
std::vector<Chunk> ReadChunks(const std::vector<unsigned char>& png) {
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(png.size() > 8 && std::memcmp(png.data(), signature, 8) == 0);
  std::vector<Chunk> chunks;
  // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, so 12 + len in all. The CRC
  // covers type and data but not the length.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t len = BigEndian(png, at);
    // A chunk that claims more than the file holds ends the loop; the caller then finds too few
    // chunks.
    if (at + 12 + len > png.size()) break;
    const std::span<const uint8_t> typed(png.data() + at + 4, len + 4);
    EXPECT_EQ(crc32(0, typed.data(), static_cast<uInt>(typed.size())),
              BigEndian(png, at + 8 + len));
    chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                      std::vector<uint8_t>(typed.begin() + 4, typed.end())});
    at += 12 + len;
  }
  return chunks;
}

// Inflates the image data with zlib, which checks its Adler-32.
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& z, size_t expected) {
  // One byte more than expected, so a stream that is a byte too long shows up in the size instead
  // of just filling the buffer.
  std::vector<uint8_t> raw(expected + 1);
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &size, z.data(), static_cast<uLong>(z.size())), Z_OK);
  raw.resize(size);
  return raw;
}

}  // namespace

TEST(FrameHash, IsFnv1aOverTheBackBuffer) {
  TestGame g;
  EXPECT_EQ(FrameHash(g->display), 0x156ed4086987e325ull);
  // The product is cut to 8 bits, so the values wrap: pixel 37 gives 259, stored as 3.
  for (int i = 0; i < kScreenPixels; ++i) g->display.BackBuffer[i] = static_cast<uint8_t>(i * 7);
  EXPECT_EQ(FrameHash(g->display), 0xeb740d85fc2f3325ull);
}

TEST(ConvertToRgb32, LooksUpEveryPixelInThePalette) {
  TestGame g;
  g->display.PaletteEntries[3] = {0x12, 0x34, 0x56, 0};
  g->display.BackBuffer[kScreenPixels - 1] = 3;
  std::vector<uint32_t> rgb(kScreenPixels);
  ConvertToRgb32(g->display.BackBuffer.data(), g->display.PaletteEntries.data(), rgb.data());
  // Colours are packed as alpha, red, green, blue with alpha always 0xFF, so an unset palette
  // entry gives opaque black.
  EXPECT_EQ(rgb[0], 0xFF000000u);
  EXPECT_EQ(rgb[kScreenPixels - 1], 0xFF123456u);
}

TEST(WritePalettePng, IndexesAndPaletteReadBackExactly) {
  TestGame g;
  Display& d = g->display;
  // 251 does not divide the row width: row 1 starts with 640 % 251 = 138, so swapped or shifted
  // rows would be noticed.
  for (int i = 0; i < kScreenPixels; ++i) d.BackBuffer[i] = static_cast<uint8_t>(i % 251);
  for (int i = 0; i < 256; ++i)
    d.PaletteEntries[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 3), 0};
  const std::string path = MakeTempDir() + "/frame.png";
  ASSERT_TRUE(WritePalettePng(path, d));

  const std::vector<Chunk> chunks = ReadChunks(ReadBytes(path));
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  // Width 2 * 256 + 128 = 640 and height 256 + 224 = 480, then 8 bits per pixel, colour type 3 for
  // a palette, and zeros for compression, filter and interlace.
  EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 2, 128, 0, 0, 1, 224, 8, 3, 0, 0, 0}));
  ASSERT_EQ(chunks[1].type, "PLTE");
  ASSERT_EQ(chunks[1].data.size(), 768u);
  // The green byte of entry 200: 255 - 200 = 55.
  EXPECT_EQ(chunks[1].data[3 * 200 + 1], 55);
  ASSERT_EQ(chunks[2].type, "IDAT");
  EXPECT_EQ(chunks[3].type, "IEND");
  // Real compression: the striped test frame packs to a small part of its size.
  EXPECT_LT(chunks[2].data.size(), size_t(480 * 641 / 4));
  // Each row is one filter byte and 640 indexes, so the image unpacks to 480 * 641 = 307680 bytes.
  const std::vector<uint8_t> raw = Inflate(chunks[2].data, 480 * 641);
  ASSERT_EQ(raw.size(), size_t(480 * 641));
  for (int y = 0; y < kScreenHeight; ++y) {
    ASSERT_EQ(raw[y * 641], 0) << "filter of row " << y;
    ASSERT_TRUE(std::equal(d.BackBuffer.begin() + y * 640, d.BackBuffer.begin() + y * 640 + 640,
                           raw.begin() + y * 641 + 1))
        << "row " << y;
  }
  EXPECT_FALSE(WritePalettePng("/nonexistent-dir/frame.png", d));
}
