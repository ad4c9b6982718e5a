/*
 * Plays the opening by setting FrameNo by hand and calling one drawing function at a time. Each
 * function decides from FrameNo whether it acts, but the window edges and the logo's position
 * build up in PlayState from call to call, so frames have to be run in order. The window and the
 * clip stop at frame 40 and the fly-in after it, while the logo carries on.
 */
#include "play/opening.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/stage_fixtures.h"

namespace {

using OpeningTest = PatternedScene;

TEST_F(OpeningTest, WindowOpensFromTheCentreThenFasterAndStaysOnScreen) {
  s().FrameNo = 0;
  GrowOpeningWindow(*game);
  // The window grows twice as fast sideways as up and down: a step of 5 moves the left edge from
  // 320 to 310 and the top from 240 to 235.
  EXPECT_EQ(s().IntroWindowStep, 5);
  EXPECT_EQ(s().IntroLeft, 310);
  EXPECT_EQ(s().IntroRight, 330);
  EXPECT_EQ(s().IntroTop, 235);
  EXPECT_EQ(s().IntroBottom, 245);
  EXPECT_EQ(BackPixel(*game, 320, 240), 252);
  EXPECT_EQ(BackPixel(*game, 309, 240), 0);
  for (int f = 1; f <= 4; ++f) {
    s().FrameNo = f;
    GrowOpeningWindow(*game);
  }
  EXPECT_EQ(s().IntroWindowStep, 10);
  // Frames 1 to 3 still move the edge by 10 each. The step doubles at frame 4, which moves it by
  // 20, to 260.
  EXPECT_EQ(s().IntroLeft, 310 - 3 * 10 - 20);
  for (int f = 5; f < 40; ++f) {
    s().FrameNo = f;
    GrowOpeningWindow(*game);
  }
  // Growth at this rate would pass the borders well before frame 39, so the edges are held at the
  // screen's limits.
  EXPECT_EQ(s().IntroLeft, 0);
  EXPECT_EQ(s().IntroRight, 639);
  EXPECT_EQ(s().IntroTop, 0);
  EXPECT_EQ(s().IntroBottom, 479);
}

TEST_F(OpeningTest, WindowDoesNothingBeforeFrameZeroOrFromFrameForty) {
  for (int f : {-1, 40}) {
    s().FrameNo = f;
    GrowOpeningWindow(*game);
    EXPECT_EQ(s().IntroLeft, 320) << f;
    EXPECT_EQ(CountDrawn(*game), 0) << f;
  }
}

TEST_F(OpeningTest, ClipFollowsTheWindowOnlyDuringTheOpening) {
  s().IntroLeft = 100;
  s().IntroTop = 110;
  s().IntroRight = 300;
  s().IntroBottom = 310;
  s().FrameNo = 39;
  ClipToOpeningWindow(*game);
  const Display& d = game->display;
  EXPECT_EQ(d.ClipLeft, 100);
  EXPECT_EQ(d.ClipBottom, 310);
  // Back to the full screen, so that a clip wrongly set at frame 40 would show.
  SetClip(game->display, 0, 0, 639, 479);
  s().FrameNo = 40;
  ClipToOpeningWindow(*game);
  EXPECT_EQ(d.ClipLeft, 0);
  EXPECT_EQ(d.ClipBottom, 479);
}

TEST_F(OpeningTest, FirstPictureSlidesInFromTheRightThreePixelsAFrame) {
  const FrameRow& row = game->frames.FlyInFrames[1].Frame;
  s().FrameNo = 4;
  FlyIn(*game);
  // At three pixels a frame, the 18 still missing at frame 4 are covered in six frames, so the
  // picture arrives at frame 10.
  EXPECT_TRUE(ShowsPatternAt(*game, row.DestX + 18, row.DestY, row.SrcLeft, row.SrcTop, 8, 8));
  EXPECT_FALSE(ShowsPatternAt(*game, row.DestX, row.DestY, row.SrcLeft, row.SrcTop, 8, 8));
}

TEST_F(OpeningTest, LaterFramesUseTheirRowsAndPlaceTheCraft) {
  struct Case {
    int frame;
    bool placesCraft;
  };
  for (const Case c : {Case{11, false}, Case{27, false}, Case{28, true}, Case{40, true}}) {
    // Marks the position as not set, to tell frames that place the craft from those that only draw
    // it.
    s().CraftX = s().CraftY = -1;
    game->display.BackBuffer.fill(0);
    s().FrameNo = c.frame;
    FlyIn(*game);
    // From frame 11 on each frame has its own row: frame 11 uses row 1 and frame 40 row 30.
    const FrameRow& row = game->frames.FlyInFrames[c.frame - 10].Frame;
    EXPECT_TRUE(ShowsPatternAt(*game, row.DestX, row.DestY, row.SrcLeft, row.SrcTop, 4, 4))
        << c.frame;
    EXPECT_EQ(s().CraftX, c.placesCraft ? row.DestX : -1) << c.frame;
    EXPECT_EQ(s().CraftY, c.placesCraft ? row.DestY : -1) << c.frame;
  }
  game->display.BackBuffer.fill(0);
  s().FrameNo = 41;
  FlyIn(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
}

TEST_F(OpeningTest, SkippedOpeningStartsWithTheLogoFallingFromTheTop) {
  // The first three calls have nothing left to draw at frame 41. The logo still starts at -40, the
  // same height as when it begins at frame 33.
  s().FrameNo = 41;
  DrawWarpParticles(*game);
  GrowOpeningWindow(*game);
  FlyIn(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
  DrawOpeningLogo(*game);
  EXPECT_EQ(s().LogoY, -40);
}

TEST_F(OpeningTest, WarpParticlesBlackOutTheScreenUntilFrameForty) {
  game->display.BackBuffer.fill(7);
  // Frame 40 is tried first because the blackout at 39 would wipe out the 7 it looks for.
  s().FrameNo = 40;
  DrawWarpParticles(*game);
  EXPECT_EQ(BackPixel(*game, 5, 5), 7);
  s().FrameNo = 39;
  DrawWarpParticles(*game);
  EXPECT_EQ(BackPixel(*game, 5, 5), 0);
}

TEST_F(OpeningTest, LogoFallsSlowingThenShrinksFasterWhileDrifting) {
  s().Cycle2 = 1;
  s().FrameNo = 33;
  DrawOpeningLogo(*game);
  EXPECT_EQ(s().LogoY, -40);
  EXPECT_EQ(s().LogoFall, 19);
  for (int f = 34; f <= 55; ++f) {
    s().FrameNo = f;
    s().Cycle2 = 1 + f % 2;
    DrawOpeningLogo(*game);
  }
  EXPECT_EQ(s().LogoY, 200);
  EXPECT_EQ(s().LogoScale, 100);
  EXPECT_GT(CountDrawn(*game), 0);
  s().FrameNo = 56;
  DrawOpeningLogo(*game);
  s().FrameNo = 57;
  DrawOpeningLogo(*game);
  EXPECT_EQ(s().LogoScale, 105);
  EXPECT_EQ(s().LogoShrinkStep, 7);
  EXPECT_EQ(s().LogoShift, 6);
  // At this scale the logo is no longer drawn, and its drift stops too, so the shift stays at 6.
  s().LogoScale = 2000;
  game->display.BackBuffer.fill(0);
  DrawOpeningLogo(*game);
  EXPECT_EQ(s().LogoShift, 6);
  EXPECT_EQ(CountDrawn(*game), 0);
}

}  // namespace
