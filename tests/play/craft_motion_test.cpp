/*
 * Moves the craft by 10 pixels a frame from held keys and stick codes, tilts it, keeps it on the
 * screen and records its moves. MoveCraft also writes the direction it settled on back into the
 * move codes, and CaptureTrace stores those codes, so capture has to come after movement. The
 * limits and the right to move depend on the phase, the frame number and Dying.
 */
#include "play/craft_motion.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

class CraftMotionTest : public ::testing::Test {
 protected:
  CraftMotionTest() {
    s().FrameNo = 100;
    s().CraftX = 200;
    s().CraftY = 200;
    s().Cycle2 = 2;
  }
  PlayState& s() { return game->s; }
  // The tilt after each of eight frames, Cycle2 alternating as the frame loop turns it.
  std::vector<int32_t> TiltsOverEightFrames() {
    std::vector<int32_t> tilts;
    for (int i = 0; i < 8; ++i) {
      // Cycle2 starts at 2, so the first frame runs with 1, the value on which the tilt may
      // change. That is why the expected tilts come in pairs.
      s().Cycle2 = s().Cycle2 == 1 ? 2 : 1;
      s().VerticalMoved = 0;
      // MoveCraft leaves the key's direction in this field. Without the reset, a released key
      // would go on acting like a stick held that way.
      s().MoveCodeY = 0;  // as the input step leaves it
      MoveCraft(*game);
      tilts.push_back(s().TiltFrame);
    }
    return tilts;
  }
  TestGame game;
};

TEST_F(CraftMotionTest, KeyPrioritiesAndStickCodes) {
  struct Case {
    const char* what;
    int32_t left, right, up, down, codeX, codeY;
    int32_t x, y, recordedX, recordedY;
  };
  // Left wins over right and up wins over down. A left or up key replaces an opposing stick, but a
  // right or down key only cancels it: stick left with the right key gives 200 - 10 + 10 = 200,
  // while the key's code 6 is what gets recorded.
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 200, 200, 0, 0},
      {"left", 1, 0, 0, 0, 0, 0, 190, 200, 4, 0},
      {"right", 0, 1, 0, 0, 0, 0, 210, 200, 6, 0},
      {"left and right held", 1, 1, 0, 0, 0, 0, 190, 200, 4, 0},
      {"up and down held", 0, 0, 1, 1, 0, 0, 200, 190, 0, 8},
      {"down", 0, 0, 0, 1, 0, 0, 200, 210, 0, 2},
      {"stick right, left key", 1, 0, 0, 0, 6, 0, 190, 200, 4, 0},
      {"stick down, up key", 0, 0, 1, 0, 0, 2, 200, 190, 0, 8},
      {"stick left, right key", 0, 1, 0, 0, 4, 0, 200, 200, 6, 0},
      {"stick up, down key", 0, 0, 0, 1, 0, 8, 200, 200, 0, 2},
      {"stick diagonal", 0, 0, 0, 0, 6, 8, 210, 190, 6, 8},
  };
  for (const Case& c : cases) {
    s().CraftX = s().CraftY = 200;
    s().HeldLeft = c.left;
    s().HeldRight = c.right;
    s().HeldUp = c.up;
    s().HeldDown = c.down;
    s().MoveCodeX = c.codeX;
    s().MoveCodeY = c.codeY;
    MoveCraft(*game);
    EXPECT_EQ(s().CraftX, c.x) << c.what;
    EXPECT_EQ(s().CraftY, c.y) << c.what;
    EXPECT_EQ(s().MoveCodeX, c.recordedX) << c.what;
    EXPECT_EQ(s().MoveCodeY, c.recordedY) << c.what;
  }
}

TEST_F(CraftMotionTest, NoMovementBeforeFrame43WhileDyingOrInTheEnding) {
  struct Case {
    int32_t frame, dying, phase;
    bool moves;
  };
  // Frame 43 is the first that moves the craft, phase 3 still allows movement, and either value of
  // Dying stops it.
  const Case cases[] = {{42, 0, 0, false},  {43, 0, 0, true},  {100, 1, 0, false},
                        {100, 2, 0, false}, {100, 0, 3, true}, {100, 0, 4, false}};
  for (const Case& c : cases) {
    s().CraftX = 200;
    s().FrameNo = c.frame;
    s().Dying = c.dying;
    game->world.Phase = c.phase;
    s().HeldLeft = 1;
    MoveCraft(*game);
    EXPECT_EQ(s().CraftX, c.moves ? 190 : 200) << c.frame << " " << c.dying << " " << c.phase;
  }
}

TEST_F(CraftMotionTest, TiltChangesOnEveryOtherFrameAndReturnsToLevel) {
  s().HeldUp = 1;
  EXPECT_EQ(TiltsOverEightFrames(), (std::vector<int32_t>{3, 3, 2, 2, 1, 1, 1, 1}));
  s().HeldUp = 0;
  EXPECT_EQ(TiltsOverEightFrames(), (std::vector<int32_t>{2, 2, 3, 3, 4, 4, 4, 4}));
  s().HeldDown = 1;
  for (int i = 0; i < 10; ++i) {
    // Holding Cycle2 at 1 allows a tilt change on each call. Level is 4, so three calls reach 7
    // and the remaining ones show that it goes no further.
    s().Cycle2 = 1;
    s().MoveCodeY = 0;
    MoveCraft(*game);
  }
  EXPECT_EQ(s().TiltFrame, 7);
}

TEST_F(CraftMotionTest, LimitsHoldTheCraftAt550UntilPhase3) {
  struct Case {
    int32_t phase, dying, x, y, limitedX, limitedY;
  };
  // Up to phase 2 the craft stops at 550 across; in phase 3 it may pass that, but 450 down still
  // holds. In phase 4 a living craft is carried 15 pixels to the right, from 560 to 575, and a
  // dying one is not. In phase 5 even 700 is left alone.
  const Case cases[] = {
      {0, 0, -5, -5, 0, 0},       {2, 0, 560, 460, 550, 450}, {3, 0, 560, 460, 560, 450},
      {4, 0, 560, 200, 575, 200}, {4, 1, 560, 200, 560, 200}, {5, 0, 700, 200, 700, 200},
  };
  for (const Case& c : cases) {
    game->world.Phase = c.phase;
    s().Dying = c.dying;
    s().CraftX = c.x;
    s().CraftY = c.y;
    LimitCraft(*game);
    EXPECT_EQ(s().CraftX, c.limitedX) << "phase " << c.phase;
    EXPECT_EQ(s().CraftY, c.limitedY) << "phase " << c.phase;
  }
}

TEST_F(CraftMotionTest, CaptureRecordsFrames1To6000OfLivePlaysOnly) {
  s().MoveCodeX = 6;
  s().MoveCodeY = 8;
  s().FireRequest = 1;
  // The numbers lie on both sides of each end of the range; slot 0 must stay empty while 1 and
  // 6000 are filled.
  for (int32_t frame : {0, 1, 6000, 6001}) {
    game->trace.TraceFrame = frame;
    CaptureTrace(*game);
  }
  TraceChannels& t = game->trace;
  EXPECT_EQ(t.TraceMoveX[0], 0);
  EXPECT_EQ(t.TraceMoveX[1], 6);
  EXPECT_EQ(t.TraceMoveY[1], 8);
  EXPECT_EQ(t.TraceFire[1], 1);
  EXPECT_EQ(t.TraceMoveX[6000], 6);
  EXPECT_EQ(t.TraceMoveX[2], 0);

  s().ReplayMode = 1;
  // Slot 2 was just seen to be empty, so a value there would mean that a replay writes into the
  // channels it reads from.
  game->trace.TraceFrame = 2;
  CaptureTrace(*game);
  EXPECT_EQ(t.TraceMoveX[2], 0);
}

}  // namespace
