/*
 * Checks the rectangle catalogue against the painted sheets in both directions: rectangles must
 * lie inside their sheet and hold art, and painted pixels must lie inside some rectangle. Where
 * rectangles overlap, OwnedPixels decides which one a pixel counts for, and the last two tests
 * look at such shared areas.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "built_sheets.h"
#include "rect_catalogue.h"
#include "sheet_composer.h"

namespace {

TEST(SheetLayout, EveryRectangleLiesInsideItsPictureWithAUniqueName) {
  // The key pairs sheet and name, so the same name may appear on two different sheets.
  std::set<std::pair<int, std::string>> names;
  for (const NamedRect& r : RectCatalogue()) {
    const SheetSpec* sheet = FindSheet(r.Sheet);
    // Stops here on an unknown sheet, since the size checks below dereference the pointer.
    ASSERT_NE(sheet, nullptr) << r.Name;
    EXPECT_FALSE(r.Rect.Empty()) << r.Name;
    EXPECT_GE(r.Rect.Left, 0) << r.Name;
    EXPECT_GE(r.Rect.Top, 0) << r.Name;
    // Right and Bottom are inclusive, so they must be below the size: on a sheet 640 wide, Right
    // may be 639 at most.
    EXPECT_LT(r.Rect.Right, sheet->Width) << r.Name;
    EXPECT_LT(r.Rect.Bottom, sheet->Height) << r.Name;
    EXPECT_TRUE(names.emplace(r.Sheet, std::string(r.Name)).second) << "duplicate " << r.Name;
  }
}

TEST(SheetLayout, EveryNamedRectangleHoldsArtOfItsOwn) {
  for (const NamedRect& r : RectCatalogue()) {
    const IndexedImage& sheet = BuiltSheet(r.Sheet);
    const std::vector<bool> owned = OwnedPixels(r);
    int inked = 0;
    for (int y = r.Rect.Top; y <= r.Rect.Bottom; ++y) {
      for (int x = r.Rect.Left; x <= r.Rect.Right; ++x) {
        // The ownership mask runs row by row from the rectangle's own corner, so sheet coordinates
        // are shifted by Left and Top first.
        const bool own = owned[(y - r.Rect.Top) * r.Rect.Width() + (x - r.Rect.Left)];
        inked += own && sheet.At(x, y) != 0;
      }
    }
    EXPECT_GT(inked, 0) << "sheet " << r.Sheet << " " << r.Name << " is empty";
  }
}

TEST(SheetLayout, NoPixelLiesOutsideEveryNamedRectangle) {
  for (const SheetSpec& spec : SheetSpecs()) {
    const int id = spec.Id;
    const IndexedImage& sheet = BuiltSheet(id);
    int stray = 0;
    for (int y = 0; y < sheet.Height; ++y) {
      for (int x = 0; x < sheet.Width; ++x) {
        if (sheet.At(x, y) == 0) continue;
        bool covered = false;
        for (const NamedRect& r : RectCatalogue()) {
          // Containment is enough here; ownership does not matter, as a shared pixel is covered
          // either way.
          covered = covered || (r.Sheet == id && r.Rect.Contains(x, y));
        }
        stray += !covered;
      }
    }
    EXPECT_EQ(stray, 0) << "sheet " << id;
  }
}

TEST(SheetLayout, PixelsSharedByNeighbouringFramesStayEmpty) {
  // Digit cells overlap by one column: the column must not carry a sliver of either digit.
  const IndexedImage& font = BuiltSheet(4);
  for (int d = 1; d <= 9; ++d) {
    // Digit cells start 33 columns apart, so this visits columns 33, 66 and on to 297.
    for (int y = 0; y <= 38; ++y) EXPECT_EQ(font.At(33 * d, y), 0) << "digit seam " << d;
  }
}

TEST(SheetLayout, AFrameInsideAnotherOwnsTheSharedPixels) {
  const NamedRect& mote = FindRect(6, "mote big");
  const NamedRect& leg = FindRect(6, "leg p2");
  const std::vector<bool> moteOwned = OwnedPixels(mote);
  const std::vector<bool> legOwned = OwnedPixels(leg);
  EXPECT_TRUE(moteOwned.front());
  // The mote's top left corner in the leg's own coordinates, which index the leg's mask.
  const int x = mote.Rect.Left - leg.Rect.Left, y = mote.Rect.Top - leg.Rect.Top;
  EXPECT_FALSE(legOwned[y * leg.Rect.Width() + x]);
}

}  // namespace
