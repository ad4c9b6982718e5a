/*
 * Runs the end of a pass, won or lost, one step per frame. StageClearTest moves phase 3 to 4;
 * EndingStep then closes a black wipe, lets StepPieces assemble the caption and, once no piece
 * moves, enters phase 5, where ResultScreen runs until it returns false. A lost craft, with Dying
 * at 2, joins the same path with the wipe already closed. BuildPieceTable must have run in the
 * pass reset, since StepPieces reads its table.
 */
#include "play/ending.h"

#include <algorithm>
#include <cstdlib>

#include "display/captions.h"
#include "game/game.h"
#include "play/craft_drawing.h"
#include "sound/music.h"
#include "world/enemy_shots.h"
#include "world/world_sounds.h"

namespace {

constexpr int kCaptionLeft = 220;
constexpr int kCaptionTop = 200;
constexpr int kWipeClosed = 639;

// Sets moved but does not clear it, so one flag can gather many calls. The step that lands leaves
// it alone: from 10 to 4 by 6 returns 4 with moved unchanged.
int32_t StepToward(int32_t position, int32_t target, int32_t step, bool& moved) {
  if (target < position - step) {
    moved = true;
    return position - step;
  }
  if (target > position + step) {
    moved = true;
    return position + step;
  }
  return target;
}

// A ring of 36 shots bursting from the screen point (320, 200).
void Fireworks(Game& g) {
  for (int32_t k = 1; k <= 18; ++k) {
    FireEnemyShot(g.world, g, 1, 1280, 800, 20 * k, 50, 5);
    FireEnemyShot(g.world, g, 1, 1280, 800, 20 * k - 10, 35, 1);
  }
}

// The risen caption, the score sliding in, and the blinking record caption.
// Returns false when the result screen has run its course.
bool ResultScreen(Game& g) {
  PlayState& s = g.s;
  s.ResultRise = std::min(s.ResultRise + 4, 100);
  s.ScoreLabelX = std::min(s.ScoreLabelX + 15, 220);
  s.ScoreX = std::min(s.ScoreX + 20, 260);
  Blit(g.display, 4, kCaptionLeft, kCaptionTop - s.ResultRise, 6, 273, 251, 331, kBlitKeyed);
  Blit(g.display, 4, s.ScoreLabelX, 220, 270, 262, 492, 309, kBlitKeyed);
  DrawFontNumber(g.display, s.ScoreX, 290, g.world.Score, 4);
  if (s.ScoreX != 260) return true;
  if ((g.world.Score > g.records.FifthPlaceScore || s.ReplayMode > 0) && s.FrameNo % 10 < 7) {
    Blit(g.display, 4, 210, 370, 254, 308, 505, 358, kBlitKeyed);
  }
  if (++s.ResultFrames > 100) {
    s.ResultDone = 1;
    return false;
  }
  return true;
}

}  // namespace

void BuildPieceTable(Game& g) {
  EndingState& e = g.ending;
  int n = 0;
  for (int row = 0; row < kCaptionRows; ++row) {
    for (int column = 0; column < kCaptionColumns; ++column) {
      ++n;
      e.PieceTargetX[n] = 8 * column;
      e.PieceTargetY[n] = 8 * row;
      const int32_t a = RandomBelow(g.world, 360);
      const int32_t r = RandomBelow(g.world, 50);
      e.PieceX[n] = PolarX(g.world, a, r + 50) * 13;
      e.PieceY[n] = PolarY(g.world, a, r + 50) * 13;
      // The added 1 keeps the step above 0; a step of 0 would never bring a piece home, and phase
      // 4 would not end. A distance of 650 gives 650 / 40 + 1 = 17 and lands on the 39th call, so
      // near and far pieces alike arrive within 40 calls.
      e.PieceStepX[n] = std::abs(e.PieceTargetX[n] - e.PieceX[n]) / 40 + 1;
      e.PieceStepY[n] = std::abs(e.PieceTargetY[n] - e.PieceY[n]) / 40 + 1;
    }
  }
  g.s.PieceCount = n;
}

bool StepPieces(Game& g) {
  EndingState& e = g.ending;
  bool moved = false;
  const int count = std::clamp(g.s.PieceCount, 0, kCaptionPieces);
  for (int n = 1; n <= count; ++n) {
    e.PieceX[n] = StepToward(e.PieceX[n], e.PieceTargetX[n], e.PieceStepX[n], moved);
    e.PieceY[n] = StepToward(e.PieceY[n], e.PieceTargetY[n], e.PieceStepY[n], moved);
    // A piece's target is also its offset in the sheet: the piece for (16, 8) is cut from (22,
    // 281).
    Blit(g.display, 4, e.PieceX[n] + kCaptionLeft, e.PieceY[n] + kCaptionTop, e.PieceTargetX[n] + 6,
         e.PieceTargetY[n] + 273, e.PieceTargetX[n] + 13, e.PieceTargetY[n] + 280, kBlitKeyed);
  }
  return moved;
}

void StageClearTest(Game& g) {
  PlayState& s = g.s;
  if (g.world.Phase != 3 || g.world.LiveEnemyCount != 0 || s.Dying != 0) return;
  PlayEffect(g, g.sound.SndTame);
  PlayMusic(g.sound, g, 3);
  g.world.Phase = 4;
}

bool EndingStep(Game& g) {
  PlayState& s = g.s;
  if (!((g.world.Phase >= 4 && g.world.LiveEnemyCount == 0) || s.Dying == 2)) return true;
  if (s.Dying == 2 && g.world.Phase <= 3) {
    // The craft was lost: the wipe closes at once over an empty field.
    s.WipeWidth = kWipeClosed;
    s.CraftX = 640;
    ClearEnemyShots(g.world);
    g.world.Phase = 4;
  }
  if (s.WipeWidth < kWipeClosed) {
    s.WipeWidth += 30;
    if (s.WipeWidth > kWipeClosed) {
      // Counted from 0, the wipe closes on its 22nd step, where 660 is cut to 639, and the
      // remaining shots go with it.
      ClearEnemyShots(g.world);
      s.WipeWidth = kWipeClosed;
    }
  }
  FillBox(g.display, kWipeClosed - s.WipeWidth, 0, 640, 479, 0);
  // The frame loop stops updating enemy shots from phase 4 on, so the fireworks depend on this
  // call.
  UpdateEnemyShots(g.world, g);
  if (s.Dying == 0) DrawCraft(g);
  if (s.WipeWidth < kWipeClosed) return true;
  if (g.world.Phase == 5) return ResultScreen(g);
  if (g.world.Phase == 4 && !StepPieces(g)) {
    g.world.Phase = 5;
    if (s.Dying == 0) Fireworks(g);
  }
  return true;
}
