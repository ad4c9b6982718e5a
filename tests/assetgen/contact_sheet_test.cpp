/*
 * Checks where the scenes picture is placed relative to the sheets picture, that writing creates
 * both as PNG files, and that a path in a missing folder throws.
 */
#include "contact_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

bool IsPng(const std::vector<unsigned char>& bytes) {
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size floor comes first: it rejects near-empty files and keeps the comparison of eight
  // signature bytes within the buffer.
  return bytes.size() > 1000 &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

TEST(ContactSheet, ScenesGoBesideTheSheetsPicture) {
  // The last two cases have a dot in a folder name, which must not be taken for the file's
  // extension.
  const struct {
    const char* Sheets;
    const char* Scenes;
  } cases[] = {
      {"review.png", "review_scenes.png"},
      {"/tmp/a.b/review.png", "/tmp/a.b/review_scenes.png"},
      {"/tmp/a.b/review", "/tmp/a.b/review_scenes.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScenesPathFor(c.Sheets), c.Scenes) << c.Sheets;
}

TEST(ContactSheet, WritesBothReviewPictures) {
  const std::string folder = MakeTempDir();
  WriteContactSheets(folder + "/review.png");
  EXPECT_TRUE(IsPng(ReadBytes(folder + "/review.png")));
  EXPECT_TRUE(IsPng(ReadBytes(folder + "/review_scenes.png")));
}

TEST(ContactSheet, AnUnwritablePathIsReported) {
  EXPECT_THROW(WriteContactSheets("/nonexistent-folder/review.png"), std::runtime_error);
}

}  // namespace
