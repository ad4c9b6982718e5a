#include <algorithm>
#include <span>

#include "display/bmp_reader.h"
#include "display/display.h"
#include "ports/file_io.h"

namespace {

// The largest picture a sheet takes (640 x 480 at 8 bits) is far smaller;
// anything beyond this is not a picture of the game.
constexpr size_t kSheetFileLimit = 16 * 1024 * 1024;
constexpr const char* kSheetTooLarge = "16MBを超えるファイルは画像として読めません";

// The pictures built into the game for sheets 1 and 2; the other sheets have none.
std::string BuiltInPicture(int sheet) {
  if (sheet == 1) return "image1.bmp";
  if (sheet == 2) return "image2.bmp";
  return {};
}

IndexedPicture ReadPictureOrEnd(DataFiles& files, const std::string& fileName) {
  const std::string missing = "FILE NOT FOUND " + fileName;
  std::string file;
  const ReadStatus status = ReadWholeFile(files.DataFile(fileName), kSheetFileLimit, file);
  if (status == ReadStatus::Missing) files.EndGameWithMessage(missing);
  if (status == ReadStatus::TooLarge) files.EndGameWithMessage(missing + "\n" + kSheetTooLarge);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  IndexedPicture picture;
  std::string reason;
  if (!DecodeIndexedBmp(bytes, picture, reason)) files.EndGameWithMessage(missing + "\n" + reason);
  return picture;
}

// Copies the top-left width x height pixels of the picture to (x, y) of the
// sheet; only what lies inside both the picture and the sheet is copied.
void CopyIntoSheet(const IndexedPicture& picture, PixelPlane& sheet, int x, int y, int width,
                   int height) {
  const int64_t w = std::min<int64_t>(std::min(width, picture.Width), int64_t{kScreenWidth} - x);
  const int64_t h = std::min<int64_t>(std::min(height, picture.Height), int64_t{kScreenHeight} - y);
  const int64_t fromX = std::max<int64_t>(0, -int64_t{x});
  const int64_t fromY = std::max<int64_t>(0, -int64_t{y});
  if (fromX >= w) return;
  for (int64_t row = fromY; row < h; ++row) {
    const uint8_t* from = &picture.Pixels[row * picture.Width + fromX];
    std::copy(from, from + (w - fromX), &sheet[(y + row) * kScreenWidth + (x + fromX)]);
  }
}

}  // namespace

PixelPlane* SheetPlane(Display& display, int sheet) {
  if (sheet >= 1 && sheet <= 6) return &display.Sheets[sheet - 1];
  if (sheet == kScratchSheet) return &display.Sheets[kSheetCount - 1];
  return nullptr;
}

void LoadSheet(Display& d, DataFiles& files, int sheet, const std::string& fileName, int x, int y,
               int width, int height) {
  PixelPlane* plane = SheetPlane(d, sheet);
  if (!plane) return;
  const std::string file = fileName == "null" ? BuiltInPicture(sheet) : fileName;
  if (file.empty()) return;
  CopyIntoSheet(ReadPictureOrEnd(files, file), *plane, x, y, width, height);
}
