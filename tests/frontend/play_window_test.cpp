/*
 * Checks what the function keys do in the launcher while a play is running: switching between full
 * screen and window, and saving the shown frame as a PNG. A play test first hands DuringPlay a
 * lambda and then clicks StartButton; the click returns when the play has ended, so results are
 * carried out in local variables and checked afterwards. The lambda must set StopPlay, or the play
 * would go on. Saved pictures are unpacked again with zlib and compared with the pixels on screen.
 * The last test checks the naming of the files without any play.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <QLabel>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frontend/frontend_fixture.h"
#include "frontend/play_view.h"
#include "frontend/qtest.h"
#include "frontend/screenshot.h"
#include "records/ini_file.h"
#include "support/test_support.h"

namespace {

// Keys to a window may be queued; they are handled before the next frame.
void Click(LauncherFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(f.launcher->windowHandle(), key, modifiers);
  // Delivers the queued key now, so a caller can read its effect on the very next line.
  QCoreApplication::processEvents();
}

// Qt gives a null pointer when no override cursor is set, so that is tested before its shape is
// read.
bool CursorHidden() {
  return QGuiApplication::overrideCursor() != nullptr &&
         QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

// Points HOME and the desktop's folder settings at the fixture's folder, with
// the pictures folder where `picturesLine` puts it.
void UsePicturesFolder(const LauncherFixture& f, const std::string& picturesLine) {
  // These variables belong to the whole process and outlast the fixture's folder;
  // PlayWindowTest::TearDown undoes them.
  setenv("HOME", f.folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", f.Path("config").c_str(), 1);
  // The stream below creates the file but not its folder.
  std::filesystem::create_directories(f.Path("config"));
  // The unnamed stream closes at the end of the statement, so the line is on disk before anything
  // looks for it.
  std::ofstream(f.Path("config/user-dirs.dirs")) << picturesLine << "\n";
}

// The palette indexes of an 8-bit palette PNG of 640x480 written by the game.
std::vector<uint8_t> DecodeIndexes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  std::vector<uint8_t> image;
  // Chunks follow the 8-byte PNG signature. Each has 4 bytes of length, 4 of type, the data and 4
  // of checksum, so a chunk with 13 data bytes moves `at` on by 25.
  for (size_t at = 8; at + 12 <= png.size();) {
    // The length is big-endian. The first byte is widened to unsigned because shifting an int by
    // 24 could reach its sign bit.
    const uint32_t len =
        uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
      // The image data may be split over several IDAT chunks that form one zlib stream, so they
      // are joined before unpacking.
      image.insert(image.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
    }
    at += 12 + len;
  }
  // A row is one filter byte and 640 indexes, 641 bytes in all.
  std::vector<uint8_t> raw(480 * 641);
  // On input this is the room in `raw`; uncompress replaces it with the number of bytes it wrote.
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, image.data(), image.size()), Z_OK);
  std::vector<uint8_t> indexes;
  for (int y = 0; y < 480; ++y) {
    // Leaves out the filter byte: row 1 starts at 641, so its indexes are bytes 642 to 1281. No
    // filter is undone, so this holds for rows stored with filter type 0.
    indexes.insert(indexes.end(), raw.begin() + y * 641 + 1, raw.begin() + y * 641 + 641);
  }
  return indexes;
}

// Keeps HOME as it was before a test, since UsePicturesFolder changes it, and puts it back even
// when an assertion ends the test early.
class PlayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // getenv returns null for an unset variable, from which a std::string must not be built. The
    // text is copied because a later setenv may invalidate the pointer.
    home_ = std::getenv("HOME") ? std::getenv("HOME") : "";
    f.StartUp();
  }
  void TearDown() override {
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  std::string home_;
  LauncherFixture f;
};

TEST_F(PlayWindowTest, F11AndAltEnterSwitchAtOnceAndTheChoiceIsKept) {
  bool windowed = false, cursorShownInWindow = false, backToFullScreen = false;
  bool cursorHiddenAgain = false;
  int restart = -1;
  f.DuringPlay([&] {
    Click(f, Qt::Key_F11);
    // Both must change: a frameless window that merely left full screen would not count.
    windowed =
        !f.launcher->isFullScreen() && !f.launcher->windowFlags().testFlag(Qt::FramelessWindowHint);
    cursorShownInWindow = !CursorHidden();
    Click(f, Qt::Key_Return, Qt::AltModifier);
    backToFullScreen = f.launcher->isFullScreen();
    cursorHiddenAgain = CursorHidden();
    // Return was pressed together with Alt, so it must only switch the window and not ask for a
    // restart.
    restart = f.game->s.RestartRequested;
    // The third switch leaves the launcher windowed, which is why "0" is expected for FullScreen
    // in the file.
    Click(f, Qt::Key_F11);
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(windowed);
  EXPECT_TRUE(cursorShownInWindow);
  EXPECT_TRUE(backToFullScreen);
  EXPECT_TRUE(cursorHiddenAgain);
  EXPECT_EQ(restart, 0);
  // The hidden cursor must not outlive the play.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  const IniValues stored = ReadIniFile(f.Path("tessara.ini"));
  EXPECT_EQ(IniValue(stored, "FullScreen", ""), "0");
  EXPECT_FALSE(IniValue(stored, "WindowWidth", "").empty());
  // The ranking addresses of the file are still there.
  EXPECT_FALSE(IniValue(stored, "RankingEndpoint", "").empty());

  bool nextPlayWindowed = false;
  QSize windowSize;
  // The count is left from the last play until the next one has started.
  f.game->s.FramesDrawn = 0;
  f.DuringPlay([&] {
    nextPlayWindowed = !f.launcher->isFullScreen();
    windowSize = f.launcher->size();
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(nextPlayWindowed);
  EXPECT_EQ(windowSize.width(), std::stoi(IniValue(stored, "WindowWidth", "0")));
}

TEST_F(PlayWindowTest, F12SavesTheShownFrameUnderThePicturesFolder) {
  UsePicturesFolder(f, "XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(PicturesFolder(), f.Path("Bilder"));
  std::vector<uint8_t> shown;
  int pausedAfter = -1;
  f.DuringPlay([&] {
    // Cleared first, so that a value seen after the key can only come from the key.
    f.game->s.PauseRequested = 0;
    Click(f, Qt::Key_F12);
    const PixelPlane& pixels = f.launcher->Screen().ShownPixels();
    // Copied, because the plane belongs to the screen and the play goes on drawing after the
    // lambda.
    shown.assign(pixels.begin(), pixels.end());
    pausedAfter = f.game->s.PauseRequested;
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_EQ(pausedAfter, 0);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(f.Path("Bilder/Tessara"))) {
    files.push_back(entry.path());
  }
  // Stops here on any other count, as files[0] is read next.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_EQ(DecodeIndexes(files[0]), shown);
  // At least one pixel is not index 0; otherwise two blank pictures would pass the comparison
  // above.
  EXPECT_NE(std::count(shown.begin(), shown.end(), 0), static_cast<long>(shown.size()));
}

TEST_F(PlayWindowTest, F12SaysSoOnThePictureForAboutASecondButNotInTheSavedFrame) {
  UsePicturesFolder(f, "XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  QString caption;
  // Both start at the value that fails, so the test cannot pass if the lambda never runs.
  bool shownAtOnce = false, shownLater = true;
  std::vector<uint8_t> before, after;
  f.DuringPlay([&] {
    const PixelPlane& pixels = f.launcher->Screen().ShownPixels();
    before.assign(pixels.begin(), pixels.end());
    Click(f, Qt::Key_F12);
    shownAtOnce = f.launcher->Screen().CaptionShown();
    auto* label = f.launcher->Screen().findChild<QLabel*>("CaptionLabel");
    if (label) caption = label->text();
    // `pixels` is a reference, so this reads the plane anew; it would differ from `before` if the
    // caption were drawn into the frame.
    after.assign(pixels.begin(), pixels.end());
    // Longer than the second or so the caption stays. qWait keeps handling events, so timers run
    // meanwhile.
    QTest::qWait(1600);
    shownLater = f.launcher->Screen().CaptionShown();
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(shownAtOnce);
  EXPECT_EQ(caption, QStringLiteral("画面を保存しました"));
  EXPECT_FALSE(shownLater);
  EXPECT_EQ(after, before);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(f.Path("Bilder/Tessara"))) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(DecodeIndexes(files[0]), before);
}

TEST_F(PlayWindowTest, AnUnwritablePicturesFolderBeepsAndThePlayGoesOn) {
  // Without a pictures folder set up the home folder's Pictures is used; here it is a file.
  UsePicturesFolder(f, "");
  // A plain file at this path makes it impossible to create a folder there or below it.
  std::ofstream(f.Path("Pictures")) << "not a folder";
  EXPECT_EQ(PicturesFolder(), f.Path("Pictures"));
  int runningAfter = 0;
  f.DuringPlay([&] {
    Click(f, Qt::Key_F12);
    runningAfter = f.game->s.PlayRunning;
    EXPECT_FALSE(f.launcher->Screen().CaptionShown());
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_EQ(runningAfter, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(f.Path("Pictures")));
}

TEST(ScreenshotPath, IsNamedByDateAndTimeAndNeverOverwrites) {
  const std::string folder = MakeTempDir();
  const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
  EXPECT_EQ(ScreenshotPath(folder, when), folder + "/2026-03-04_05-06-07.png");
  // Takes the first name, so the same second must now give the name ending in _2.
  std::ofstream(folder + "/2026-03-04_05-06-07.png") << "x";
  EXPECT_EQ(ScreenshotPath(folder, when), folder + "/2026-03-04_05-06-07_2.png");
}

}  // namespace
