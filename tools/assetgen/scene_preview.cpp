#include "scene_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rect_catalogue.h"
#include "screen_composer.h"

namespace {

int Wobble(int angleDegrees, int radius) {
  return static_cast<int>(std::lround(radius * std::cos(angleDegrees * std::numbers::pi / 180.0)));
}

// Draws a picture in horizontal bands, each shifted sideways, as the game waves its seaweed.
void BlitWaving(ScreenComposer& s, int sheet, int x, int y, const PixelRect& area, int step,
                int radius, int frame) {
  for (int k = 0, offset = 0; area.Top + offset <= area.Bottom; ++k, offset += step) {
    const PixelRect band{area.Left, area.Top + offset, area.Right,
                         std::min(area.Bottom, area.Top + offset + step)};
    s.Blit(sheet, x + Wobble(((frame + 5 * k + 45) * 10) % 360, radius), y + offset, band);
  }
}

void DrawStatus(ScreenComposer& s, int section, int progress, int score) {
  s.BlitNamed(6, "section " + std::to_string(section), section == 2 ? 450 : 435, 1);
  s.FillBox(378, 38, 628, 48, 4);
  s.FillBox(379, 39, 627, 47, 201);
  s.FillBox(459, 39, 533, 47, 254);
  s.FillBox(531, 39, 627, 47, 240);
  s.FillBox(380, 40, 380 + progress, 46, 249);
  for (int i = 0, value = score; i < 4; ++i) {
    const int digit = (value / (i == 0 ? 1000 : i == 1 ? 100 : i == 2 ? 10 : 1)) % 10;
    s.Blit(4, 10 + 33 * i, 4, {33 * digit, 0, 33 * digit + 33, 38});
  }
}

void DrawClouds(ScreenComposer& s) {
  s.BlitNamed(3, "cloud 11", 100, -10);
  s.BlitNamed(3, "cloud 11", 500, 10);
  s.BlitNamed(3, "cloud 12", 50, 85);
  s.BlitNamed(3, "cloud 13", 450, 90);
  s.BlitNamed(3, "cloud 13", 100, 125);
  s.BlitNamed(3, "cloud 14", 300, 130);
  s.BlitNamed(3, "cloud 15", 340, 165);
  s.BlitNamed(3, "cloud 15", 590, 205);
}

void DrawCraft(ScreenComposer& s, int x, int y, int shotX) {
  s.BlitNamed(2, "craft 4", x, y);
  s.BlitNamed(2, "flash 2", x - 2 + 36, y - 12 + 6);
  s.BlitNamed(2, "shot 1", shotX, y + 5);
  s.BlitNamed(2, "shot 2", shotX + 90, y + 5);
}

PreviewScene LandScene() {
  ScreenComposer s;
  s.Backdrop(0);
  DrawClouds(s);
  s.BlitNamed(3, "far 4", 250, 375);
  s.BlitNamed(3, "tree 2", 80, 385);
  s.BlitNamed(3, "tree 2", 420, 392);
  s.BlitNamed(3, "tower 3", 200, 350);
  s.BlitNamed(3, "tower 3", 560, 365);
  DrawCraft(s, 120, 260, 230);
  s.BlitNamed(5, "k1 f1", 470, 150);
  s.BlitNamed(5, "k2 f1", 520, 300);
  s.BlitNamed(5, "k3 f4", 400, 210);
  s.BlitNamed(5, "k4 f0", 560, 240);
  s.BlitNamed(5, "k4 f2/6", 600, 262);
  s.BlitNamed(5, "k10 jump", 330, 372);
  s.BlitNamed(5, "shot1 f1", 380, 265);
  s.BlitNamed(5, "fan f1", 430, 190);
  s.BlitNamed(5, "big f4", 350, 320);
  s.BlitNamed(2, "blast 2", 300, 130);
  s.BlitNamed(3, "front 1", -40, 432);
  DrawStatus(s, 1, 40, 27);
  return {"land: section 1", s.Screen()};
}

PreviewScene SeaScene() {
  ScreenComposer s;
  s.Backdrop(0);
  DrawClouds(s);
  s.BlitNamed(3, "sea 21", 0, 428);
  s.BlitNamed(3, "isle 23", 330, 377);
  s.BlitNamed(3, "isle 22", 60, 395);
  s.SurfaceStrip(1500, 0);
  DrawCraft(s, 90, 330, 200);
  s.BlitNamed(5, "k6 f0", 420, 250);
  s.BlitNamed(5, "beam f1", 300, 330);
  s.BlitNamed(5, "muzzle f1", 402, 322);
  s.BlitNamed(5, "k5 head", 300, 140);
  for (int i = 1; i <= 4; ++i) s.BlitNamed(5, "k5 body", 300 + 26 * i, 140 + 6 * i);
  s.BlitNamed(5, "k5 tail", 430, 170);
  s.BlitNamed(5, "k7 body", 560, 120);
  s.BlitNamed(5, "k7 beat 0", 570, 110);
  s.BlitNamed(5, "k9 L0", 250, 220);
  s.BlitNamed(5, "k8 f3", 520, 60);
  s.BlitNamed(5, "open a", 510, 50);
  s.BlitNamed(5, "big f2", 260, 90);
  s.BlitNamed(5, "big f5", 230, 300);
  DrawStatus(s, 2, 120, 143);
  return {"sea: section 2", s.Screen()};
}

PreviewScene DeepScene() {
  ScreenComposer s;
  s.Backdrop(700);
  s.BlitNamed(3, "rock 33", 60, 425);
  s.BlitNamed(3, "coral 34", 380, 430);
  BlitWaving(s, 3, 250, 399, FindRect(3, "weed 35").Rect, 6, 2, 7);
  BlitWaving(s, 3, 520, 389, FindRect(3, "weed 36").Rect, 6, 3, 7);
  BlitWaving(s, 4, 120, 389, FindRect(4, "seaweed 32").Rect, 5, 3, 7);
  BlitWaving(s, 3, 200, 250, FindRect(3, "bubble 38").Rect, 5, 2, 7);
  BlitWaving(s, 3, 40, 150, FindRect(3, "bubble 39").Rect, 5, 2, 7);
  BlitWaving(s, 3, 600, 300, FindRect(3, "bubble 37").Rect, 5, 1, 7);
  const int bx = 330, by = 230;
  s.BlitNamed(6, "boss body 15", bx + 126, by);
  s.BlitNamed(6, "leg p0", bx + 126 + 11, by + 130);
  s.BlitNamed(6, "leg p1", bx + 126 + 54 - 10, by + 137);
  s.BlitNamed(6, "leg p2", bx + 126 + 93 - 5, by + 134);
  s.BlitNamed(6, "boss middle 14", bx + 67, by);
  s.BlitNamed(6, "boss head 16", bx, by - 53);
  s.BlitNamed(6, "head beam 1", bx - 570, by - 53 - 9);
  s.BlitNamed(5, "open a", bx + 70, by - 53 + 127);
  for (int j = 1; j <= 12; ++j) {
    const double a = 30.0 * j * std::numbers::pi / 180.0;
    const int r = 40 + (j * 23) % 60;
    s.BlitNamed(6, j % 2 ? "mote big" : "mote small", bx + static_cast<int>(r * std::cos(a)) + 10,
                by - 53 - static_cast<int>(r * std::sin(a)) + 10);
  }
  DrawCraft(s, 80, 330, 190);
  s.BlitNamed(2, "craft 2", 160, 380);
  s.BlitNamed(5, "charge 10", 260, 390);
  s.BlitNamed(3, "floor 31", 0, 450);
  s.BlitNamed(3, "floor 31", 500, 448);
  DrawStatus(s, 3, 246, 310);
  return {"deep: section 3 with the boss", s.Screen()};
}

PreviewScene CaptionScene() {
  ScreenComposer s;
  s.FillBox(0, 0, 639, 479, 252);
  s.BlitNamed(4, "glyph 1", 140, 300);
  s.FillBox(263, 320, 373, 325, 115);
  s.BlitNamed(4, "glyph 3", 390, 300);
  s.BlitNamed(4, "glyph 2", 140, 350);
  s.FillBox(263, 370, 373, 375, 115);
  s.BlitNamed(4, "glyph 4", 390, 350);
  s.BlitNamed(4, "glyph 5", 215, 220);
  s.BlitNamed(4, "glyph 10", 215, 90);
  s.BlitNamed(4, "logo", 240, 20);
  s.BlitNamed(2, "flyin 30", 79, 242);
  s.BlitNamed(1, "flyin 13", 315, 243);
  s.BlitNamed(4, "replay", 20, 420);
  return {"opening captions (several frames at once)", s.Screen()};
}

PreviewScene ResultScene() {
  ScreenComposer s;
  s.FillBox(0, 0, 639, 479, 0);
  s.BlitNamed(4, "closing", 220, 100);
  s.BlitNamed(4, "score label", 220, 220);
  for (int i = 0; i < 4; ++i) {
    const int digit = "0310"[i] - '0';
    s.Blit(4, 260 + 33 * i, 290, {33 * digit, 0, 33 * digit + 33, 38});
  }
  s.BlitNamed(4, "record", 210, 370);
  return {"result screen", s.Screen()};
}

}  // namespace

std::vector<PreviewScene> ComposePreviewScenes() {
  return {LandScene(), SeaScene(), DeepScene(), CaptionScene(), ResultScene()};
}
