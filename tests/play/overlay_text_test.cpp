/*
 * Checks the status line that TrainingOverlayLine builds for a training replay, from a plain Game
 * with a Training attached and no display. Recorded inputs are written straight into PlayState,
 * while speed and pause are set through ReplayKeyDown, as a player would.
 */
#include "play/overlay_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "play/training.h"

namespace {

struct OverlayCase {
  const char* what;
  // Directions follow the keypad: 4 is left, 6 right, 8 up and 2 down, with 0 for none.
  int32_t moveX, moveY, fire;
  int speedKey;  // 0 keeps x1
  bool pause;
  std::string expected;
};

class OverlayTextTest : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(OverlayTextTest, ShowsFrameSectionSpeedAndRecordedInputs) {
  const OverlayCase& c = GetParam();
  Game g;
  Training training;
  g.training = &training;
  g.s.PlayRunning = 1;
  g.s.ReplayMode = 1;
  g.s.FrameNo = 1234;
  g.s.Section = 3;
  g.s.MoveCodeX = c.moveX;
  g.s.MoveCodeY = c.moveY;
  g.s.FireRequest = c.fire;
  // The 0 key selects half speed and the 3 key x4.
  if (c.speedKey != 0) {
    ASSERT_TRUE(training.ReplayKeyDown(g, c.speedKey, kNoShift));
  }
  if (c.pause) {
    ASSERT_TRUE(training.ReplayKeyDown(g, kVkSpace, kNoShift));
  }
  EXPECT_EQ(TrainingOverlayLine(g), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OverlayTextTest,
    ::testing::Values(OverlayCase{"nothing held", 0, 0, 0, 0, false,
                                  "フレーム 1234　区間 3　×1　入力 －"},
                      OverlayCase{"left, up and fire at x4", 4, 8, 1, kVk0 + 3, false,
                                  "フレーム 1234　区間 3　×4　入力 ←↑弾"},
                      OverlayCase{"right and down at half speed, paused", 6, 2, 0, kVk0, true,
                                  "フレーム 1234　区間 3　×½　入力 →↓　一時停止"}));

// Either condition alone is not enough: first a play runs without a Training, then a Training is
// attached but no play runs.
TEST(OverlayText, EmptyOutsideATrainingPlay) {
  Game g;
  g.s.PlayRunning = 1;
  EXPECT_EQ(TrainingOverlayLine(g), "");
  Training training;
  g.training = &training;
  g.s.PlayRunning = 0;
  EXPECT_EQ(TrainingOverlayLine(g), "");
}

}  // namespace
