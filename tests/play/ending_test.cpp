/*
 * Checks the end of a stage, which is driven by world.Phase: StageClearTest moves phase 3 to 4,
 * and EndingStep then closes the wipe and assembles the caption in phase 4 and runs the result
 * screen in phase 5 until it returns false. The tests enter this sequence partway by writing
 * Phase, Dying or WipeWidth themselves. Those that run phase 4 to its end call BuildPieceTable
 * first, so the caption has pieces to move.
 */
#include "play/ending.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/stage_fixtures.h"
#include "world/enemy_shots.h"

namespace {

class EndingTest : public PatternedScene {
 protected:
  EndingState& e() { return game->ending; }
  // Runs ending steps until the phase changes or the limit is reached; returns the steps.
  int StepUntilPhaseLeaves(int32_t phase, int limit) {
    int steps = 0;
    // The limit ends the loop if the phase never changes, so callers check Phase afterwards.
    while (game->world.Phase == phase && steps < limit) {
      EndingStep(*game);
      ++steps;
    }
    return steps;
  }
};

TEST_F(EndingTest, PiecesStartFarAwayInRandomDirections) {
  // A copy of the generator taken before the build draws the same numbers again. The draws must
  // keep their order, angle then radius for each piece; the equal seeds at the end show that the
  // build drew nothing more.
  RandomGenerator expected = game->world.random;
  BuildPieceTable(*game);
  EXPECT_EQ(s().PieceCount, 217);
  for (int n = 1; n <= 217; ++n) {
    // Pieces fill rows of 31 cells, 8 pixels apart. Piece 32 starts the second row at (0, 8) and
    // piece 217 ends the seventh at (240, 48), which makes a caption of 248 by 56.
    EXPECT_EQ(e().PieceTargetX[n], 8 * ((n - 1) % 31));
    EXPECT_EQ(e().PieceTargetY[n], 8 * ((n - 1) / 31));
    const int32_t a = expected.Below(360);
    const int32_t r = expected.Below(50);
    EXPECT_EQ(e().PieceX[n], PolarX(game->world, a, r + 50) * 13);
    EXPECT_EQ(e().PieceY[n], PolarY(game->world, a, r + 50) * 13);
    // Dividing by 40 and adding 1 makes each step long enough to arrive within 40 moves: a
    // distance of 400 gives a step of 11, which needs 37.
    EXPECT_EQ(e().PieceStepX[n], std::abs(e().PieceTargetX[n] - e().PieceX[n]) / 40 + 1);
  }
  EXPECT_EQ(game->world.random.Seed, expected.Seed);
}

TEST_F(EndingTest, PiecesAssembleTheWholeCaptionWithinFortyOneSteps) {
  BuildPieceTable(*game);
  // Starts at 1 to count the last call too, the one that returns false.
  int steps = 1;
  while (StepPieces(*game)) ++steps;
  EXPECT_LE(steps, 41);
  for (int n = 1; n <= 217; ++n) {
    EXPECT_EQ(e().PieceX[n], e().PieceTargetX[n]);
    EXPECT_EQ(e().PieceY[n], e().PieceTargetY[n]);
  }
  EXPECT_TRUE(ShowsPatternAt(*game, 220, 200, 6, 273, 248, 56));
  EXPECT_FALSE(StepPieces(*game));
}

TEST_F(EndingTest, StageIsClearedOnlyAfterTheBossWithAnEmptyFieldAndTheCraftAlive) {
  struct Case {
    int32_t phase, live, dying, phaseAfter;
  };
  // Only the first case meets all the conditions; each of the others breaks exactly one.
  for (const Case c : {Case{3, 0, 0, 4}, Case{2, 0, 0, 2}, Case{3, 1, 0, 3}, Case{3, 0, 1, 3}}) {
    game->world.Phase = c.phase;
    game->world.LiveEnemyCount = c.live;
    s().Dying = c.dying;
    StageClearTest(*game);
    EXPECT_EQ(game->world.Phase, c.phaseAfter) << c.phase << c.live << c.dying;
  }
}

TEST_F(EndingTest, NothingHappensWhileTheStageRuns) {
  game->world.Phase = 3;
  EndingStep(*game);
  game->world.Phase = 4;
  game->world.LiveEnemyCount = 2;
  EndingStep(*game);
  EXPECT_EQ(s().WipeWidth, 0);
  EXPECT_EQ(CountDrawn(*game), 0);
}

TEST_F(EndingTest, ClearedStageWipesInThenAssemblesAndFiresTheFireworks) {
  BuildPieceTable(*game);
  game->world.Phase = 4;
  s().CraftX = 300;
  FireEnemyShot(game->world, *game, 1, 400, 400, 180, 10, 1);
  int frames = 0;
  while (s().WipeWidth < 639) {
    EndingStep(*game);
    ++frames;
  }
  EXPECT_EQ(frames, 22);
  EXPECT_EQ(ActiveEnemyShots(*game), 0);  // the closed wipe takes the enemy shots away
  EXPECT_EQ(BackPixel(*game, 0, 0), 0);
  StepUntilPhaseLeaves(4, 60);
  EXPECT_EQ(game->world.Phase, 5);
  // The field was empty once the wipe had closed, so all 36 shots were fired after that.
  EXPECT_EQ(ActiveEnemyShots(*game), 36);
}

TEST_F(EndingTest, LostCraftClosesTheWipeAtOnceAndShowsNoFireworks) {
  BuildPieceTable(*game);
  // Phase 1 with five live enemies would not count as cleared. Dying at 2 gets past both
  // conditions, and a single step reaches phase 4 with the wipe fully closed.
  game->world.Phase = 1;
  s().Dying = 2;
  game->world.LiveEnemyCount = 5;
  FireEnemyShot(game->world, *game, 1, 400, 400, 180, 10, 1);
  EndingStep(*game);
  EXPECT_EQ(game->world.Phase, 4);
  EXPECT_EQ(s().WipeWidth, 639);
  EXPECT_EQ(s().CraftX, 640);
  StepUntilPhaseLeaves(4, 60);
  EXPECT_EQ(game->world.Phase, 5);
  EXPECT_EQ(ActiveEnemyShots(*game), 0);
}

TEST_F(EndingTest, CraftLostWhileFlyingOffLeavesOutTheFireworks) {
  BuildPieceTable(*game);
  game->world.Phase = 4;
  s().WipeWidth = 639;
  s().Dying = 1;
  StepUntilPhaseLeaves(4, 60);
  EXPECT_EQ(game->world.Phase, 5);
  EXPECT_EQ(ActiveEnemyShots(*game), 0);
}

TEST_F(EndingTest, ResultScreenShowsTheScoreThenEndsByItsCount) {
  game->world.Phase = 5;
  s().WipeWidth = 639;
  game->world.Score = 42;
  int frames = 0;
  while (s().ScoreX < 260) {
    ASSERT_TRUE(EndingStep(*game));
    ++frames;
  }
  EXPECT_EQ(frames, 28);
  EXPECT_EQ(s().ScoreLabelX, 220);
  EXPECT_EQ(s().ResultRise, 100);
  // The count has only just begun when the score arrives, so the slide-in takes nothing from the
  // time the result stays up.
  EXPECT_EQ(s().ResultFrames, 1);
  while (EndingStep(*game)) ++frames;
  EXPECT_EQ(s().ResultFrames, 101);
  EXPECT_EQ(s().ResultDone, 1);
  EXPECT_TRUE(ShowsPatternAt(*game, 220, 100, 6, 273, 16, 16));            // risen caption
  EXPECT_TRUE(ShowsPatternAt(*game, 220, 220, 270, 262, 16, 16));          // score label
  // Digits are 33 pixels apart on the screen and in the picture: the fourth place is at 260 + 99,
  // and the digit 2 is cut from x = 66.
  EXPECT_TRUE(ShowsPatternAt(*game, 260 + 3 * 33, 290, 2 * 33, 0, 8, 8));  // last digit 2
}

TEST_F(EndingTest, RecordCaptionBlinksOnlyForAGoodScoreOrAReplay) {
  struct Case {
    int32_t score, fifth, replay;
    bool shown;
  };
  // The score must beat fifth place, as a tie of 5 with 5 shows nothing, while a replay shows the
  // caption even with a score of 0.
  for (const Case c : {Case{10, 5, 0, true}, Case{5, 5, 0, false}, Case{0, 5, 1, true}}) {
    for (int32_t frame = 0; frame < 10; ++frame) {
      s() = PlayState{};
      game->world.Phase = 5;
      s().WipeWidth = 639;
      s().ScoreX = 260;
      game->world.Score = c.score;
      game->records.FifthPlaceScore = c.fifth;
      s().ReplayMode = c.replay;
      s().FrameNo = frame;
      game->display.BackBuffer.fill(0);
      EndingStep(*game);
      const bool drawn = ShowsPatternAt(*game, 210, 370, 254, 308, 8, 8);
      // The caption is visible in frames 0 to 6 of these ten and hidden in 7 to 9.
      EXPECT_EQ(drawn, c.shown && frame < 7) << c.score << " " << frame;
    }
  }
}

}  // namespace
