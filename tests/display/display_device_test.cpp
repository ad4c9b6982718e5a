/*
 * Follows the display through its life: loading the palette, opening, presenting and closing.
 * Palette files are written to temporary folders with values that reveal the order of the colours
 * and where reading stops. A recording launcher counts returns from the play window, and a
 * recording presenter keeps a sample of what it was handed. Failures show as a ProcessEnded
 * exception, one host message and a closed display.
 */
#include <gtest/gtest.h>

#include "display/display.h"
#include "support/display_fixtures.h"
#include "support/test_support.h"

namespace {

std::string WritePalette(const std::string& dir, const std::string& name,
                         const std::vector<unsigned char>& bytes) {
  const std::string path = dir + "/" + name;
  WriteBytes(path, bytes);
  return path;
}

// 768 bytes where entry i is red i, blue 255 - i, green i / 2, as the file orders them.
std::vector<unsigned char> DistinctTriples() {
  // Entry 10, for example, is stored as 10, 245, 5.
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<unsigned char>(i));
    bytes.push_back(static_cast<unsigned char>(255 - i));
    bytes.push_back(static_cast<unsigned char>(i / 2));
  }
  return bytes;
}

// Counts LeavePlayWindow calls, so a test can see that closing the display gave control back to
// the launcher.
struct RecordingLauncher : HeadlessLauncher {
  void LeavePlayWindow() override { ++leaveCount; }
  int leaveCount = 0;
};

struct RecordingPresenter : Presenter {
  void Present(const uint8_t* pixels, const PaletteEntry* palette) override {
    ++count;
    // Copies the first pixel and first red value during the call, so no pointer is kept after it
    // returns.
    firstPixel = pixels[0];
    firstRed = palette[0].red;
  }
  int count = 0;
  int firstPixel = -1, firstRed = -1;
};

}  // namespace

TEST(LoadPalette, StoredOrderIsRedBlueGreen) {
  TestGame g;
  const std::string dir = MakeTempDir();
  std::vector<unsigned char> green(768);
  // Sets the middle byte of each triple. A reader that took the file as red, green, blue would
  // give a green palette.
  for (size_t i = 1; i < green.size(); i += 3) green[i] = 255;
  LoadPalette(g->display, *g, WritePalette(dir, "blue.pal", green));
  for (const PaletteEntry& e : g->display.PaletteEntries) {
    ASSERT_EQ(e.red, 0);
    ASSERT_EQ(e.green, 0);
    ASSERT_EQ(e.blue, 255);
    ASSERT_EQ(e.flags, 0);
  }
}

TEST(LoadPalette, BytesPast768NeverMatter) {
  const std::string dir = MakeTempDir();
  std::vector<unsigned char> longer = DistinctTriples();
  // The 732 extra bytes hold 0x77, so reading them into an entry would make the two palettes
  // differ.
  longer.resize(1500, 0x77);
  TestGame a, b;
  LoadPalette(a->display, *a, WritePalette(dir, "exact.pal", DistinctTriples()));
  LoadPalette(b->display, *b, WritePalette(dir, "long.pal", longer));
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = a->display.PaletteEntries[i];
    EXPECT_EQ(e.red, i);
    EXPECT_EQ(e.blue, 255 - i);
    EXPECT_EQ(e.green, i / 2);
    EXPECT_EQ(b->display.PaletteEntries[i].red, e.red);
    EXPECT_EQ(b->display.PaletteEntries[i].green, e.green);
    EXPECT_EQ(b->display.PaletteEntries[i].blue, e.blue);
  }
}

TEST(LoadPalette, ShortFileLeavesTheMissingEntriesBlack) {
  TestGame g;
  // Planted so the test can tell an entry that was cleared from one that was merely left alone.
  g->display.PaletteEntries[200] = {9, 9, 9, 9};
  std::vector<unsigned char> part = DistinctTriples();
  // 32 bytes fill entries 0 to 9 and the first two bytes of entry 10, whose green then stays 0.
  part.resize(3 * 10 + 2);  // entry 10 gets red and blue only
  LoadPalette(g->display, *g, WritePalette(MakeTempDir(), "short.pal", part));
  EXPECT_EQ(g->display.PaletteEntries[9].red, 9);
  EXPECT_EQ(g->display.PaletteEntries[10].red, 10);
  EXPECT_EQ(g->display.PaletteEntries[10].blue, 245);
  EXPECT_EQ(g->display.PaletteEntries[10].green, 0);
  const PaletteEntry& past = g->display.PaletteEntries[200];
  EXPECT_EQ(past.red + past.green + past.blue + past.flags, 0);
}

TEST(LoadPalette, MissingFileClosesTheDisplayAndEndsWithItsName) {
  TestGame g;
  RecordingLauncher launcher;
  g->launcher = &launcher;
  g->display.Open = true;
  const std::string name = MakeTempDir() + "/none.pal";
  // Caught by hand because the exit code is checked too; FAIL leaves the test if LoadPalette
  // returns.
  try {
    LoadPalette(g->display, *g, name);
    FAIL() << "the game went on without a palette";
  } catch (const ProcessEnded& end) {
    EXPECT_EQ(end.exitCode, 1);
  }
  EXPECT_FALSE(g->display.Open);
  EXPECT_EQ(launcher.leaveCount, 1);
  ASSERT_EQ(g.host.messages.size(), 1u);
  EXPECT_EQ(g.host.messages[0], "FILE NOT FOUND " + name);
}

TEST(InitDisplay, OpensWithFreshSurfacesAndTheGamePalette) {
  TestGame g;
  const std::string dir = MakeTempDir();
  WritePalette(dir, "pal256.pal", DistinctTriples());
  ScopedWorkingDir here(dir);
  // Leftovers in a sheet and in the back buffer, which opening the display must clear.
  g->display.Sheets[2][5] = 7;
  g->display.BackBuffer[5] = 7;
  InitDisplay(g->display, *g);
  EXPECT_TRUE(g->display.Open);
  EXPECT_EQ(g->display.Sheets[2][5], 0);
  EXPECT_EQ(g->display.BackBuffer[5], 0);
  EXPECT_EQ(g->display.PaletteEntries[255].red, 255);
  EXPECT_EQ(g->display.PaletteEntries[255].blue, 0);
}

TEST(InitDisplay, WithoutPaletteFileEndsTheGame) {
  TestGame g;
  // An empty folder, so the relative name pal256.pal finds no file.
  ScopedWorkingDir here(MakeTempDir());
  EXPECT_THROW(InitDisplay(g->display, *g), ProcessEnded);
  EXPECT_FALSE(g->display.Open);
  ASSERT_EQ(g.host.messages.size(), 1u);
  EXPECT_EQ(g.host.messages[0], "FILE NOT FOUND pal256.pal");
}

TEST(PresentFrame, HandsBackBufferAndPaletteOnlyWhileOpen) {
  TestGame g;
  RecordingPresenter screen;
  g->display.Screen = &screen;
  // The display is still closed here, so the presenter must not be called even though it is set.
  PresentFrame(g->display);
  EXPECT_EQ(screen.count, 0);
  g->display.Open = true;
  g->display.BackBuffer[0] = 42;
  g->display.PaletteEntries[0].red = 17;
  PresentFrame(g->display);
  EXPECT_EQ(screen.count, 1);
  EXPECT_EQ(screen.firstPixel, 42);
  EXPECT_EQ(screen.firstRed, 17);
}

TEST(CloseDisplay, WhileClosedStillRestoresTheLauncher) {
  TestGame g;
  RecordingLauncher launcher;
  g->launcher = &launcher;
  // Releasing a display that was not open must do no harm and must not involve the launcher, whose
  // count is still 1 after the close below.
  ReleaseDisplay(g->display);
  EXPECT_FALSE(g->display.Open);
  CloseDisplay(g->display, g->launcher);
  EXPECT_FALSE(g->display.Open);
  EXPECT_EQ(launcher.leaveCount, 1);
  // Closing without a launcher is allowed; the count stays at 1.
  g->launcher = nullptr;
  CloseDisplay(g->display, g->launcher);
  EXPECT_EQ(launcher.leaveCount, 1);
}
