/*
 * Compares the files in the game folder byte by byte with what the palette, the sheet list and the
 * generator say they should hold. The first two tests check the raw layout of the palette file and
 * the bitmaps; the last runs the generator again in memory and compares whole files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "asset_writer.h"
#include "built_sheets.h"
#include "palette.h"
#include "rect_catalogue.h"
#include "support/test_support.h"

namespace {

TEST(GameFiles, PaletteFileStoresRedBlueGreenTriples) {
  const std::vector<unsigned char> bytes = ReadBytes(GameFile("pal256.pal"));
  ASSERT_EQ(bytes.size(), 768u);
  const Palette& p = GamePalette();
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(bytes[3 * i], p[i].R) << i;
    EXPECT_EQ(bytes[3 * i + 1], p[i].B) << i;
    EXPECT_EQ(bytes[3 * i + 2], p[i].G) << i;
  }
}

TEST(GameFiles, EveryPictureIsAnUncompressedEightBitBitmapInTheGamePalette) {
  const Palette& p = GamePalette();
  for (const SheetSpec& sheet : SheetSpecs()) {
    SCOPED_TRACE(std::string(sheet.FileName));
    const std::vector<unsigned char> b = ReadBytes(GameFile(std::string(sheet.FileName)));
    // This has to stop the test on failure, because the palette loop below reads up to byte 54 + 4
    // * 255 + 2 = 1076.
    ASSERT_GT(b.size(), 54u + 1024u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Read32(b, 2), b.size());
    EXPECT_EQ(static_cast<int>(Read32(b, 18)), sheet.Width);
    EXPECT_EQ(static_cast<int>(Read32(b, 22)), sheet.Height);
    // Offset 28 of a bitmap header holds the bits per pixel, and offset 30 the compression, where
    // 0 means none.
    EXPECT_EQ(Read16(b, 28), 8);
    EXPECT_EQ(Read32(b, 30), 0u);
    const size_t rowBytes = (sheet.Width + 3) & ~3;
    EXPECT_EQ(b.size(), Read32(b, 10) + rowBytes * sheet.Height);
    for (int i = 0; i < 256; ++i) {
      // Bitmap palette entries take four bytes in blue, green, red order; the fourth byte is not
      // compared.
      const size_t at = 54 + 4 * i;
      ASSERT_EQ(b[at], p[i].B);
      ASSERT_EQ(b[at + 1], p[i].G);
      ASSERT_EQ(b[at + 2], p[i].R);
    }
  }
}

// The game folder's files were made by the generator in another process at
// build time: one fresh run in this process must give the very same bytes.
TEST(GameFiles, TheGeneratorWritesTheSameBytesEveryTime) {
  const std::vector<GameAsset> fresh = BuildGameAssets();
  // With no assets the loop would compare nothing and the test would still pass.
  ASSERT_FALSE(fresh.empty());
  for (const GameAsset& asset : fresh) {
    EXPECT_TRUE(ReadBytes(GameFile(asset.FileName)) == asset.Bytes)
        << asset.FileName << " in the game folder differs from a fresh build";
  }
}

}  // namespace
