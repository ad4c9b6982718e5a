/*
 * Checks how ReadPlaySettings turns ini key/value pairs and a screen size into PlaySettings, and
 * what it reports through the warnings string. The Read helper supplies a 1920x1080 screen, and a
 * case that needs another size calls ReadPlaySettings itself. The cases go from no keys at all,
 * through a full set of good values, to bad or half-given values that must bring back the
 * defaults.
 */
#include "frontend/play_settings.h"

#include <gtest/gtest.h>

namespace {

PlaySettings Read(const IniValues& values, std::string& warnings) {
  return ReadPlaySettings(values, 1920, 1080, warnings);
}

TEST(PlaySettings, DefaultsAreFullScreenAspectAndTwiceThePicture) {
  std::string warnings;
  const PlaySettings s = Read({}, warnings);
  EXPECT_TRUE(s.FullScreen);
  EXPECT_EQ(s.Scale, ScaleMode::Aspect);
  EXPECT_EQ(s.WindowWidth, 1280);
  EXPECT_EQ(s.WindowHeight, 960);
  EXPECT_EQ(warnings, "");
  // A screen too small for twice the picture gets the picture's own size.
  const PlaySettings small = ReadPlaySettings({}, 1024, 768, warnings);
  // Twice 640x480 is 1280x960, which does not fit 1024x768, so the window starts at 640x480.
  EXPECT_EQ(small.WindowWidth, 640);
  EXPECT_EQ(small.WindowHeight, 480);
}

TEST(PlaySettings, ReadsAWindowOfItsOwnSizeAndEachScale) {
  std::string warnings;
  const PlaySettings s = Read(
      {{"FullScreen", "0"}, {"WindowWidth", "1000"}, {"WindowHeight", "700"}, {"Scale", "sharp"}},
      warnings);
  EXPECT_FALSE(s.FullScreen);
  EXPECT_EQ(s.WindowWidth, 1000);
  EXPECT_EQ(s.WindowHeight, 700);
  EXPECT_EQ(s.Scale, ScaleMode::Sharp);
  EXPECT_EQ(warnings, "");
}

TEST(PlaySettings, BadValuesFallBackWithOneWarningLineEach) {
  // The warning must quote the offending pair as key=value. A width given without a height counts
  // as an empty height, hence "WindowHeight=" in the last case.
  const struct {
    IniValues values;
    const char* mention;
  } cases[] = {
      {{{"Scale", "blurry"}}, "Scale=blurry"},
      {{{"FullScreen", "yes"}}, "FullScreen=yes"},
      {{{"WindowWidth", "0"}, {"WindowHeight", "600"}}, "WindowWidth=0"},
      {{{"WindowWidth", "4000"}, {"WindowHeight", "600"}}, "WindowWidth=4000"},
      {{{"WindowWidth", "800"}, {"WindowHeight", "-5"}}, "WindowHeight=-5"},
      {{{"WindowWidth", "800x"}, {"WindowHeight", "600"}}, "WindowWidth=800x"},
      {{{"WindowWidth", "800"}}, "WindowHeight="},
  };
  for (const auto& c : cases) {
    std::string warnings;
    const PlaySettings s = Read(c.values, warnings);
    SCOPED_TRACE(c.mention);
    EXPECT_NE(warnings.find(c.mention), std::string::npos) << warnings;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1);
    EXPECT_TRUE(s.FullScreen);
    EXPECT_EQ(s.Scale, ScaleMode::Aspect);
    // Width and height stand or fall together: with WindowWidth=0 the usable height of 600 is
    // dropped too, and both return to 1280x960.
    EXPECT_EQ(s.WindowWidth, 1280);
    EXPECT_EQ(s.WindowHeight, 960);
  }
}

}  // namespace
