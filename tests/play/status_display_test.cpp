/*
 * Checks the score digits, the section caption with its progress bar, and the blinking replay
 * caption. Each test sets the counters and flags the drawing reads, calls one draw function, and
 * looks at the back buffer or at the state that function updates.
 */
#include "play/status_display.h"

#include <gtest/gtest.h>

#include "support/stage_fixtures.h"

namespace {

using StatusDisplayTest = PatternedScene;

TEST_F(StatusDisplayTest, ScoreIsFourDigitsAtTheTopLeftWhenShown) {
  game->world.Score = 123;
  DrawScore(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
  s().ShowScore = 1;
  DrawScore(*game);
  EXPECT_TRUE(ShowsPatternAt(*game, 10, 4, 0, 0, 4, 4));                // 0
  // 123 is drawn as 0123 with digits 33 pixels apart, so the fourth starts at x 109 and comes from
  // sheet column 99.
  EXPECT_TRUE(ShowsPatternAt(*game, 10 + 3 * 33, 4, 3 * 33, 0, 4, 4));  // 3
}

TEST_F(StatusDisplayTest, CaptionSlidesOutChangesAndSlidesBack) {
  s().FrameNo = 1150;
  int frames = 0;
  do {
    DrawSectionDisplay(*game);
    ++frames;
    ++s().FrameNo;
  } while (s().CaptionSlide == 1);
  // CaptionSlide is 1 on the way out and 2 on the way back. The caption number changes at the far
  // end, where the offset is 280.
  EXPECT_EQ(frames, 29);
  EXPECT_EQ(s().SectionCaption, 2);
  EXPECT_EQ(s().CaptionOffset, 280);
  while (s().CaptionSlide == 2) DrawSectionDisplay(*game);
  EXPECT_EQ(s().CaptionOffset, 0);
  EXPECT_EQ(s().SectionCaption, 2);
}

TEST_F(StatusDisplayTest, ProgressBarFillsAFifteenthOfThePassUpToItsEnd) {
  struct Case {
    int frame, width;
  };
  // 1185 / 15 = 79 and 3690 / 15 = 246; 5000 / 15 would be 333 but is held at 246.
  for (const Case c : {Case{0, 0}, Case{1185, 79}, Case{3690, 246}, Case{5000, 246}}) {
    s().FrameNo = c.frame;
    // Without this the longer bar of an earlier case could still be on the screen.
    game->display.BackBuffer.fill(0);
    DrawSectionDisplay(*game);
    EXPECT_EQ(s().ProgressWidth, c.width) << c.frame;
    EXPECT_EQ(BackPixel(*game, 380 + c.width, 43), 249) << c.frame;
    if (c.width < 246) {
      EXPECT_NE(BackPixel(*game, 381 + c.width, 43), 249) << c.frame;
    }
  }
  EXPECT_EQ(BackPixel(*game, 378, 38), 4);
  EXPECT_TRUE(ShowsPatternAt(*game, 435, 1, 450, 27, 4, 4));
}

TEST_F(StatusDisplayTest, SimplifiedBackgroundHasNoCaptionNoBarAndNoSlide) {
  s().FullBackground = 0;
  // The frame that starts the slide with the full background, so here only the flag holds it back.
  s().FrameNo = 1150;
  DrawSectionDisplay(*game);
  EXPECT_EQ(s().CaptionSlide, 0);
  EXPECT_EQ(CountDrawn(*game), 0);
}

TEST_F(StatusDisplayTest, NothingBeforeFrameZero) {
  s().FrameNo = -1;
  DrawSectionDisplay(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
}

TEST_F(StatusDisplayTest, ReplayCaptionBlinksHiddenFourFramesInTwenty) {
  s().ReplayMode = 1;
  int shown = 0;
  for (int f = 0; f < 20; ++f) {
    s().FrameNo = f;
    game->display.BackBuffer.fill(0);
    DrawReplayCaption(*game);
    const bool drawn = ShowsPatternAt(*game, 20, 420, 327, 360, 4, 4);
    EXPECT_EQ(drawn, f > 3) << f;
    shown += drawn;
  }
  EXPECT_EQ(shown, 16);
  // FrameNo is still 19, a frame in which the caption would be drawn, so the flag alone hides it.
  s().ReplayCaptionShown = 0;
  game->display.BackBuffer.fill(0);
  DrawReplayCaption(*game);
  EXPECT_EQ(CountDrawn(*game), 0);
}

}  // namespace
