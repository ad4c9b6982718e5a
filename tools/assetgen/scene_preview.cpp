/*
 * Composes five sample screens from the game's own drawing routines and named sprites, each with a
 * fresh ScreenComposer and a title. The three play scenes reset the scenery, run it to a chosen
 * frame, then paint from back to front: backdrop, scenery layer 1, sprites, and finally
 * FrontAndStatus. The opening and result scenes fill the screen with one colour and skip the
 * scenery.
 */
#include "scene_preview.h"

#include <cmath>
#include <numbers>

#include "display/captions.h"
#include "game/game.h"
#include "play/backdrop.h"
#include "play/scenery.h"
#include "play/status_display.h"
#include "screen_composer.h"

namespace {

// Finishes a play frame: front scenery over the sprites, then the status display.
void FrontAndStatus(ScreenComposer& c, int score) {
  Game& g = c.game();
  DrawScenery(g, 2);
  // A FrameNo of 420 gives caption 1, 1500 gives 2 and 2720 gives 3. The caption, ShowScore and
  // score are set before the status calls that follow.
  g.s.SectionCaption = g.s.FrameNo < 1150 ? 1 : g.s.FrameNo < 2230 ? 2 : 3;
  g.s.ShowScore = 1;
  g.world.Score = score;
  DrawScore(g);
  DrawSectionDisplay(g);
}

void DrawCraft(ScreenComposer& c, int x, int y, int shotX) {
  c.BlitNamed(2, "craft 4", x, y);
  c.BlitNamed(2, "flash 2", x - 2 + 36, y - 12 + 6);
  c.BlitNamed(2, "shot 1", shotX, y + 5);
  c.BlitNamed(2, "shot 2", shotX + 90, y + 5);
}

PreviewScene LandScene() {
  ScreenComposer c;
  Game& g = c.game();
  ResetScenery(g);
  c.RunScenery(41, 420);
  DrawBackdrop(g);
  DrawScenery(g, 1);
  DrawCraft(c, 120, 260, 230);
  c.BlitNamed(5, "k1 f1", 470, 150);
  c.BlitNamed(5, "k2 f1", 520, 300);
  c.BlitNamed(5, "k3 f4", 400, 210);
  c.BlitNamed(5, "k4 f0", 560, 240);
  c.BlitNamed(5, "k4 f2/6", 600, 262);
  c.BlitNamed(5, "k10 jump", 330, 372);
  c.BlitNamed(5, "shot1 f1", 380, 265);
  c.BlitNamed(5, "fan f1", 430, 190);
  c.BlitNamed(5, "big f4", 350, 320);
  c.BlitNamed(2, "blast 2", 300, 130);
  FrontAndStatus(c, 27);
  return {"land: frame 420, section 0", c.Screen()};
}

PreviewScene SeaScene() {
  ScreenComposer c;
  Game& g = c.game();
  ResetScenery(g);
  c.RunScenery(41, 1500);
  DrawBackdrop(g);
  DrawScenery(g, 1);
  DrawCraft(c, 90, 330, 200);
  c.BlitNamed(5, "k6 f0", 420, 250);
  c.BlitNamed(5, "beam f1", 300, 330);
  c.BlitNamed(5, "muzzle f1", 402, 322);
  c.BlitNamed(5, "k5 head", 300, 140);
  // The segments step by (26, 6) from the head at (300, 140); the tail at (430, 170) is the fifth
  // step, so a change of step must move it too.
  for (int i = 1; i <= 4; ++i) c.BlitNamed(5, "k5 body", 300 + 26 * i, 140 + 6 * i);
  c.BlitNamed(5, "k5 tail", 430, 170);
  c.BlitNamed(5, "k7 body", 560, 120);
  c.BlitNamed(5, "k7 beat 0", 570, 110);
  c.BlitNamed(5, "k9 L0", 250, 220);
  c.BlitNamed(5, "k8 f3", 520, 60);
  c.BlitNamed(5, "open a", 510, 50);
  c.BlitNamed(5, "k13 f8", 180, 120);
  c.BlitNamed(5, "big f2", 260, 90);
  c.BlitNamed(5, "big f5", 230, 300);
  FrontAndStatus(c, 143);
  return {"sea: frame 1500, section 2", c.Screen()};
}

PreviewScene DeepScene() {
  ScreenComposer c;
  Game& g = c.game();
  ResetScenery(g);
  c.RunScenery(41, 2720);
  DrawBackdrop(g);
  DrawScenery(g, 1);
  // The boss parts are all placed from this one point, so changing it moves the whole figure. The
  // legs add their offsets to the body's left edge, bx + 126.
  const int bx = 330, by = 230;
  c.BlitNamed(6, "boss body 15", bx + 126, by);
  c.BlitNamed(6, "leg p0", bx + 126 + 11, by + 130);
  c.BlitNamed(6, "leg p1", bx + 126 + 54 - 10, by + 137);
  c.BlitNamed(6, "leg p2", bx + 126 + 93 - 5, by + 134);
  c.BlitNamed(6, "boss middle 14", bx + 67, by);
  c.BlitNamed(6, "boss head 16", bx, by - 53);
  c.BlitNamed(6, "head beam 1", bx - 570, by - 53 - 9);
  c.BlitNamed(5, "open a", bx + 70, by - 53 + 127);
  for (int j = 1; j <= 12; ++j) {
    const double a = 30.0 * j * std::numbers::pi / 180.0;
    // Scatters the motes the same way on every run: one per 30 degrees, with radii from 44 to 95.
    // For example, j = 1 gives 63, a big mote, and j = 3 gives 49, a small one.
    const int r = 40 + (j * 23) % 60;
    c.BlitNamed(6, r > 50 ? "mote big" : "mote small", bx + static_cast<int>(r * std::cos(a)) + 10,
                by - 53 - static_cast<int>(r * std::sin(a)) + 10);
  }
  DrawCraft(c, 80, 330, 190);
  c.BlitNamed(2, "craft 2", 160, 380);
  c.BlitNamed(5, "charge 10", 260, 390);
  FrontAndStatus(c, 310);
  return {"deep: frame 2720, section 3, with the boss", c.Screen()};
}

PreviewScene OpeningScene() {
  ScreenComposer c;
  Game& g = c.game();
  // Every pass wipes the screen, so the picture keeps only the captions of frame -12. The earlier
  // passes step Cycle2 between 1 and 2 and take g.captions through the frames in order. The logo
  // and sprites must come after the loop, or the fill would erase them.
  for (int f = -49; f <= -12; ++f) {
    if (++g.s.Cycle2 > 2) g.s.Cycle2 = 1;
    FillBox(g.display, 0, 0, 639, 479, 252);
    DrawTimedCaptions(g.display, g.captions, g.s.Cycle2, f);
  }
  StretchBlit(g.display, 4, 240, 16, 211, 90, 406, 146, 100, 100);
  c.BlitNamed(2, "flyin 30", 79, 242);
  c.BlitNamed(1, "flyin 13", 315, 243);
  DrawGlyph(g.display, 200, 96, 10);
  c.BlitNamed(4, "replay", 20, 420);
  return {"opening: captions of frame -12, with the logo, glyph 10 and two fly-in frames",
          c.Screen()};
}

PreviewScene ResultScene() {
  ScreenComposer c;
  Game& g = c.game();
  FillBox(g.display, 0, 0, 639, 479, 0);
  c.BlitNamed(4, "closing", 220, 100);
  c.BlitNamed(4, "score label", 220, 220);
  DrawNumber(g.display, 4, 260, 290, 0, 0, 338, 38, 310, 4);
  c.BlitNamed(4, "record", 210, 370);
  return {"result screen", c.Screen()};
}

}  // namespace

// The braced list runs the scenes in the order written, which is also their order in the result.
std::vector<PreviewScene> ComposePreviewScenes() {
  return {LandScene(), SeaScene(), DeepScene(), OpeningScene(), ResultScene()};
}
