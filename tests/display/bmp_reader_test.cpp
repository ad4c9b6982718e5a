/*
 * Checks the path of a picture from BMP bytes to a sheet. The first tests call DecodeIndexedBmp on
 * bytes built in memory; the later ones write files and let LoadSheet decode them and copy a
 * rectangle into one of the 640 x 480 sheets. Nearly all pictures are filled by Diagonal, so a
 * pixel's value tells where it came from, and a 0 in a sheet means nothing was copied there. A
 * picture that can't be loaded must end the game with a message.
 */
#include "display/bmp_reader.h"

#include <gtest/gtest.h>

#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

// Starts at 1, so no picture pixel can pass for a cleared one. Up to 10 pixels wide the values are
// distinct: (2, 1) gives 13, and the largest picture here, 8 x 8, ends at 78.
uint8_t Diagonal(int x, int y) {
  return static_cast<uint8_t>(10 * y + x + 1);
}

bool Decodes(const std::vector<uint8_t>& bytes, IndexedPicture& picture, std::string& error) {
  return DecodeIndexedBmp(bytes, picture, error);
}

}  // namespace

TEST(DecodeIndexedBmp, ReadsBottomUpAndTopDownRowsWithPadding) {
  for (bool topDown : {false, true}) {
    // BMP rows are padded to a multiple of 4 bytes, so these widths need 3, 1, 0 and 3 bytes of
    // padding.
    for (int width : {1, 3, 4, 5}) {
      const auto bytes = MakeBmp({.width = width, .height = 3, .topDown = topDown}, Diagonal);
      IndexedPicture picture;
      std::string error;
      ASSERT_TRUE(Decodes(bytes, picture, error)) << error;
      ASSERT_EQ(picture.Width, width);
      ASSERT_EQ(picture.Height, 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x)
          EXPECT_EQ(picture.At(x, y), Diagonal(x, y)) << topDown << " " << width << " " << x;
    }
  }
}

TEST(DecodeIndexedBmp, RefusesWhatIsNotAnUncompressed8BitPicture) {
  const std::vector<uint8_t> good = MakeBmp({.width = 5, .height = 4}, Diagonal);
  // Overwrites bytes of the good picture at one offset: 0 is the signature, 10 the pixel offset,
  // 14 the info header's size, 18 the width and 22 the height, all little-endian. The rest stays
  // valid, so the refusal comes from that one field.
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<ptrdiff_t>(at));
    return b;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"24-bit", MakeBmp({.width = 5, .height = 4, .bitCount = 24}, Diagonal)},
      {"run-length", MakeBmp({.width = 5, .height = 4, .compression = 1}, Diagonal)},
      {"not BM", patched(0, {'P', 'K'})},
      {"empty", {}},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"truncated pixels", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"pixel offset past end", patched(10, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"info header past end", patched(14, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"zero width", patched(18, {0, 0, 0, 0})},
      {"negative width", patched(18, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"huge width", patched(18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"huge top-down height", patched(22, {0x00, 0x00, 0x00, 0x80})},
      {"zero height", patched(22, {0, 0, 0, 0})},
  };
  // The top-down height in the table is the lowest 32-bit integer, which has no positive
  // counterpart, so it can't simply be negated. Every refusal must also leave a reason in error.
  for (const auto& c : cases) {
    IndexedPicture picture;
    std::string error;
    EXPECT_FALSE(Decodes(c.bytes, picture, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(LoadSheet, CopiesPaletteIndexesToTheSheetWithinItsBounds) {
  TestGame g;
  const std::string file = MakeTempDir() + "/pic.bmp";
  WriteBytes(file, MakeBmp({.width = 6, .height = 5}, Diagonal));
  // Only 4 x 3 of the picture are asked for, at (636, 478): the sheet keeps 4 x 2 of them.
  LoadSheet(g->display, *g, 3, file, 636, 478, 4, 3);
  // Sheet numbers count from 1, so sheet 3 is Sheets[2]. The copy starts at column 636 and row
  // 478, which leaves 640 - 636 = 4 columns and 480 - 478 = 2 rows.
  const PixelPlane& sheet = g->display.Sheets[2];
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(sheet[(478 + y) * 640 + 636 + x], Diagonal(x, y));
  // The pixels just left of and just above the target stay 0, so the clipped copy neither shifted
  // nor spilled over.
  EXPECT_EQ(sheet[478 * 640 + 635], 0);
  EXPECT_EQ(sheet[477 * 640 + 636], 0);
  // A copy larger than the picture takes only what the picture has.
  LoadSheet(g->display, *g, 101, file, 0, 0, 512, 480);
  // Number 101 goes to Sheets[6]. The picture is 6 x 5, so (5, 4) is its last pixel, and column 6
  // and row 5 stay clear.
  EXPECT_EQ(g->display.Sheets[6][4 * 640 + 5], Diagonal(5, 4));
  EXPECT_EQ(g->display.Sheets[6][4 * 640 + 6], 0);
  EXPECT_EQ(g->display.Sheets[6][5 * 640], 0);
}

TEST(LoadSheet, NullLoadsTheBuiltInPicturesOfSheetsOneAndTwo) {
  TestGame g;
  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/image1.bmp", MakeBmp({.width = 3, .height = 2}, Diagonal));
  WriteBytes(dir + "/image2.bmp", MakeBmp({.width = 2, .height = 3}, [](int, int) { return 9; }));
  // The built-in pictures are looked up by relative name, so the working folder must be the one
  // that holds them.
  ScopedWorkingDir here(dir);
  LoadSheet(g->display, *g, 1, "null", 0, 0, 512, 434);
  LoadSheet(g->display, *g, 2, "null", 0, 0, 512, 480);
  EXPECT_EQ(g->display.Sheets[0][1 * 640 + 2], Diagonal(2, 1));
  EXPECT_EQ(g->display.Sheets[1][2 * 640 + 1], 9);
  EXPECT_EQ(g->display.Sheets[1][3 * 640 + 1], 0);
}

TEST(LoadSheet, OtherSheetNumbersAndNullWithoutPictureLeaveEverythingAlone) {
  TestGame g;
  LoadSheet(g->display, *g, 7, "null", 0, 0, 10, 10);
  // Sheet 0 is turned down before the file matters: missing.bmp does not exist, yet no message
  // appears.
  LoadSheet(g->display, *g, 0, "missing.bmp", 0, 0, 10, 10);
  LoadSheet(g->display, *g, 3, "null", 0, 0, 640, 480);
  EXPECT_TRUE(g.host.messages.empty());
  for (const PixelPlane& sheet : g->display.Sheets)
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), 0), kScreenPixels);
}

TEST(LoadSheet, MissingOrDamagedPictureClosesTheDisplayAndEndsWithItsName) {
  const std::string dir = MakeTempDir();
  std::vector<uint8_t> damaged = MakeBmp({.width = 8, .height = 8}, Diagonal);
  // An 8 x 8 picture has 8 bytes a row, so cutting 10 takes the last stored row and part of the
  // one before.
  damaged.resize(damaged.size() - 10);
  WriteBytes(dir + "/damaged.bmp", damaged);
  WriteBytes(dir + "/deep.bmp", MakeBmp({.width = 2, .height = 2, .bitCount = 24}, Diagonal));
  for (const std::string name : {"missing.bmp", "damaged.bmp", "deep.bmp"}) {
    TestGame g;
    // Opened by hand so that the check below can see LoadSheet close it. A new game for each name
    // keeps the message count at one.
    g->display.Open = true;
    const std::string file = dir + "/" + name;
    EXPECT_THROW(LoadSheet(g->display, *g, 4, file, 0, 0, 512, 480), ProcessEnded) << name;
    EXPECT_FALSE(g->display.Open);
    ASSERT_EQ(g.host.messages.size(), 1u);
    // A prefix test: rfind from position 0 can only match at the start, so the message may go on
    // after the file name.
    EXPECT_EQ(g.host.messages[0].rfind("FILE NOT FOUND " + file, 0), 0u) << g.host.messages[0];
  }
}

TEST(LoadSheet, TheGamePicturesLoadAsThePlayStartLoadsThem) {
  TestGame g;
  InitDisplay(g->display, *g);
  const struct {
    int sheet;
    const char* name;
    int width, height;
  } sheets[] = {{1, "null", 512, 434},     {2, "null", 512, 480},      {3, "kesiki.bmp", 640, 480},
                {4, "font.bmp", 512, 480}, {5, "char1.bmp", 512, 512}, {6, "char2.bmp", 640, 480}};
  for (const auto& s : sheets) {
    // The request for char1.bmp is 512 rows high, more than the 480 of a sheet, so this load also
    // relies on the clipping.
    LoadSheet(g->display, *g, s.sheet, s.name, 0, 0, s.width, s.height);
    const PixelPlane& plane = g->display.Sheets[s.sheet - 1];
    EXPECT_GT(kScreenPixels - std::count(plane.begin(), plane.end(), 0), 1000) << s.sheet;
  }
  EXPECT_TRUE(g.host.messages.empty());
  EXPECT_TRUE(g->display.Open);
}
