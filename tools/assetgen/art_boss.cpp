// The boss on sheet 6: head with its beam cannon, middle joint and the walking body, each with
// a glowing weak point where the game counts it; its legs, beam, charge motes and the section
// captions.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "caption_art.h"
#include "sprite_kit.h"

namespace {

// A weak point: a blue-white vent the player learns to aim at.
void WeakPoint(IndexedImage& s, float x, float y, float rx, float ry) {
  FillEllipse(s, x, y, rx + 2, ry + 2, ramp::kGrey.At(0.1f));
  FillEllipse(s, x, y, rx, ry, ramp::kCyan.At(0.6f));
  FillEllipse(s, x, y, rx * 0.55f, ry * 0.55f, ramp::kIce.Lightest());
}

// Battle damage: a scorched dent with a torn plate, wires showing and embers at its lips.
void Scar(IndexedImage& s, float x, float y, int seed) {
  for (int i = 0; i < 6; ++i) {
    const float dx = 12 * (Hash01(i, seed, 61) - 0.5f), dy = 8 * (Hash01(i, seed, 62) - 0.5f);
    FillEllipse(s, x + dx, y + dy, 4 + 3 * Hash01(i, seed, 63), 3, ramp::kBossMetal.At(0.1f));
  }
  Poly(s, {{x - 4, y - 3}, {x + 3, y - 4}, {x + 6, y + 1}, {x - 1, y + 4}}, ramp::kGrey.First);
  ThickLine(s, {x - 3, y - 1}, {x + 4, y + 2}, 1, ramp::kRed.At(0.6f));
  ThickLine(s, {x - 2, y + 2}, {x + 5, y - 2}, 1, ramp::kGold.At(0.6f));
  for (int i = 0; i < 5; ++i) {
    s.Set(static_cast<int>(x - 7 + 14 * Hash01(i, seed, 64)),
          static_cast<int>(y - 5 + 10 * Hash01(i, seed, 65)), ramp::kEmber.Lightest());
  }
}

void Rivets(IndexedImage& s, float x0, float x1, float y, uint8_t colour) {
  for (float x = x0; x <= x1; x += 7) s.Set(static_cast<int>(x), static_cast<int>(y), colour);
}

void Head(IndexedImage& s) {
  // A tall cobra-like head: the beam cannon juts left at the top, the core glows low on the
  // neck, the weak vent sits on its left flank.
  Poly(s,
       {{30, 60},
        {44, 8},
        {86, 2},
        {122, 24},
        {128, 90},
        {118, 199},
        {56, 199},
        {22, 168},
        {10, 132},
        {28, 100}},
       1);
  Poly(s, {{1, 12}, {40, 6}, {58, 14}, {58, 40}, {40, 46}, {1, 40}}, 2);
  FillBox(s, 1, 12, 12, 24, 3);
  Poly(s, {{58, 52}, {112, 40}, {120, 96}, {70, 110}}, 4);
  FillEllipse(s, 96, 152, 22, 26, 5);
  for (int i = 0; i < 5; ++i)
    Poly(s,
         {{50.0f + i * 3, 118.0f + i * 16},
          {118, 112.0f + i * 16},
          {118, 118.0f + i * 16},
          {52.0f + i * 3, 124.0f + i * 16}},
         6);
  Finish(s, {{1, ramp::kBossMetal, 14, 0.05f, 0.85f},
             {2, ramp::kRock, 6, 0.1f, 0.8f},
             {3, ramp::kPink, 3, 0.5f, 1.0f},
             {4, ramp::kPurple, 8, 0.1f, 0.8f},
             {5, ramp::kBossMetal, 10, 0.0f, 0.6f},
             {6, ramp::kBossMetal, 2, 0.1f, 0.5f}});
  Lamp(s, 92, 70, 5, ramp::kRed);
  Lamp(s, 96, 152, 8, ramp::kPink);
  WeakPoint(s, 20, 140, 5, 7);
  Rivets(s, 50, 116, 36, ramp::kBossMetal.Lightest());
}

void Middle(IndexedImage& s) {
  FillEllipse(s, 58, 58, 54, 54, 1);
  FillEllipse(s, 64, 56, 34, 34, 2);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.785f;
    ThickLine(s, {58 + 40 * std::cos(a), 58 + 40 * std::sin(a)},
              {58 + 52 * std::cos(a), 58 + 52 * std::sin(a)}, 6, 3);
  }
  Finish(s, {{1, ramp::kBossMetal, 16, 0.05f, 0.85f},
             {2, ramp::kPurple, 12, 0.05f, 0.75f},
             {3, ramp::kRock, 3, 0.2f, 0.8f}});
  Lamp(s, 64, 56, 6, ramp::kGold);
  WeakPoint(s, 20, 84, 5, 5);
}

void Body(IndexedImage& s) {
  // An armoured walker: a gun face in front, a domed carapace of overlapping plates, a hull
  // that tapers to the exhaust at the back, and the glowing reactor in its flank to draw the
  // eye; old scars on the plates.
  FillEllipse(s, 118, 78, 112, 64, 1);
  Poly(s, {{8, 34}, {40, 20}, {40, 128}, {8, 112}}, 1);
  Poly(s, {{200, 40}, {236, 58}, {236, 98}, {200, 116}}, 1);
  for (int i = 0; i < 5; ++i) {  // the carapace plates, front to back, each over the last
    const float cx = 66 + i * 34.0f;
    FillEllipse(s, cx, 46 - 6 * std::sin(i * 0.8f), 30, 32, i % 2 ? 6 : 2);
  }
  for (int y = 53; y < s.Height; ++y) {  // the plates stop at the hull's waist
    for (int x = 0; x < s.Width; ++x) {
      if (s.At(x, y) == 2 || s.At(x, y) == 6) s.Set(x, y, 1);
    }
  }
  Poly(s, {{4, 38}, {30, 34}, {30, 112}, {4, 106}}, 3);
  FillBox(s, 226, 60, 242, 96, 4);
  Poly(s, {{24, 118}, {124, 118}, {118, 136}, {30, 136}}, 5);  // the strut the legs hang from
  Finish(s, {{1, ramp::kBossMetal, 18, 0.05f, 0.85f},
             {2, ramp::kPurple, 10, 0.1f, 0.85f},
             {3, ramp::kRock, 6, 0.1f, 0.75f},
             {4, ramp::kRock, 4, 0.1f, 0.6f},
             {5, ramp::kBossMetal, 5, 0.0f, 0.4f},
             {6, ramp::kPurple, 10, 0.05f, 0.7f}});
  for (int x = 0; x < s.Width; ++x) {  // the carapace's shadow on the hull
    const uint8_t above = s.At(x, 52);
    if (above >= ramp::kPurple.First && above <= ramp::kPurple.Lightest() && s.At(x, 53) != kInk)
      s.Set(x, 53, ramp::kPurple.Darkest());
  }
  for (int x = 48; x < 200; x += 24)
    ThickLine(s, {float(x), 60}, {float(x) + 4, 114}, 1, ramp::kBossMetal.At(0.15f));
  for (int y : {45, 65, 85}) {
    FillBox(s, 6, y - 3, 16, y + 3, ramp::kGrey.First);
    Lamp(s, 10, static_cast<float>(y), 1.5f, ramp::kPink);
  }
  FillBox(s, 2, 91, 12, 97, ramp::kGrey.First);
  WeakPoint(s, 20, 60, 5, 11);
  for (int y = 64; y < 94; y += 8) FillBox(s, 236, y, 241, y + 3, ramp::kFire.At(0.8f));
  Rivets(s, 50, 190, 114, ramp::kBossMetal.Lightest());
  for (const Vec2 hip : {Vec2{32, 134}, Vec2{75, 139}, Vec2{114, 137}}) {
    ShadedBall(s, hip.X, hip.Y, 8, 7, ramp::kRock, 0.05f, 0.6f);
  }
  // The reactor: a glowing core in a ribbed collar.
  FillEllipse(s, 128, 84, 24, 22, ramp::kGrey.First);
  for (int i = 0; i < 12; ++i) {
    const float a = i * 0.5236f;
    ThickLine(s, {128 + 16 * std::cos(a), 84 + 15 * std::sin(a)},
              {128 + 22 * std::cos(a), 84 + 20 * std::sin(a)}, 3, ramp::kBossMetal.At(0.7f));
  }
  ShadedBall(s, 128, 84, 14, 13, ramp::kPurple, 0.2f, 0.9f);
  Lamp(s, 126, 82, 7, ramp::kPink);
  Scar(s, 186, 96, 1);
  Scar(s, 84, 34, 2);
  Scar(s, 160, 30, 3);
}

}  // namespace

void PaintBoss(IndexedImage& s, int kind) {
  if (kind == 14) {
    Middle(s);
  } else if (kind == 15) {
    Body(s);
  } else {
    Head(s);
  }
}

void PaintBossLeg(IndexedImage& s, int phase) {
  // One step in four poses; each leg is a thigh, a shin and a clawed foot.
  const float w = s.Width, h = s.Height;
  Vec2 hip{w * 0.5f, 4}, knee{}, foot{};
  switch (phase) {
    case 0:
      knee = {w * 0.25f, h * 0.5f};
      foot = {w * 0.5f, h - 6};
      break;
    case 1:
      hip = {w * 0.75f, 4};
      knee = {w * 0.45f, h * 0.35f};
      foot = {8, h - 6};
      break;
    case 2:
      hip = {w * 0.25f, 4};
      knee = {w * 0.57f, h * 0.47f};
      foot = {w * 0.3f, h - 6};
      break;
    default:
      knee = {w * 0.7f, h * 0.45f};
      foot = {w * 0.4f, h - 6};
      break;
  }
  ThickLine(s, hip, knee, 9, 1);
  ThickLine(s, knee, foot, 7, 2);
  Poly(s,
       {{foot.X - 10, h - 1},
        {foot.X - 4, foot.Y - 4},
        {foot.X + 6, foot.Y - 4},
        {foot.X + 12, h - 1}},
       3);
  FillEllipse(s, knee.X, knee.Y, 6, 6, 3);
  Finish(s, {{1, ramp::kBossMetal, 4, 0.1f, 0.8f},
             {2, ramp::kBossMetal, 3, 0.05f, 0.7f},
             {3, ramp::kRock, 3, 0.1f, 0.8f}});
}

void PaintBossBeam(IndexedImage& s, int frame) {
  // The head's beam: a white core in a wide violet sheath, its edges rippling; the right end
  // flares at the cannon's mouth.
  const float mid = s.Height / 2.0f;
  for (int x = 0; x < s.Width; ++x) {
    const float ripple = std::sin(x * 0.09f + frame * 2.0f) * 2.5f + std::sin(x * 0.23f) * 1.5f;
    const float flare = x > s.Width - 50 ? (x - (s.Width - 50)) * 0.25f : 0.0f;
    const float half = std::min(mid - 1, 16 + ripple + flare);
    for (int y = 0; y < s.Height; ++y) {
      const float d = std::fabs(y + 0.5f - mid);
      if (d > half) continue;
      const float t = d / half;
      const uint8_t c = t < 0.28f   ? 255
                        : t < 0.5f  ? ramp::kPink.Lightest()
                        : t < 0.75f ? ramp::kPink.At(0.75f)
                                    : ramp::kPurple.At(0.7f);
      s.Set(x, y, c);
    }
  }
}

void PaintMote(IndexedImage& s, int size) {
  const float c = s.Width / 2.0f, r = std::min(s.Width, s.Height) / 2.0f - 1;
  FillEllipse(s, c, s.Height / 2.0f, r, r, ramp::kPink.At(0.6f));
  FillEllipse(s, c, s.Height / 2.0f, r * 0.6f, r * 0.6f, size == 1 ? 255 : ramp::kPink.Lightest());
}

void PaintSectionCaption(IndexedImage& s, int section) {
  // Gold letters on a dark plate with a light rim, readable over sky and deep water alike.
  static const char* const kNames[] = {"第１区域　陸上", "第２区域　海上", "第３区域　海中"};
  FillBox(s, 1, 1, s.Width - 2, s.Height - 2, ramp::kNavy.At(0.7f));
  FillBox(s, 2, 2, s.Width - 3, s.Height - 3, ramp::kNavy.At(0.1f));
  FillBox(s, 2, 2, s.Width - 3, 2, ramp::kNavy.At(0.9f));
  IndexedImage letters(s.Width - 6, s.Height - 6);
  const CaptionStyle style{ramp::kGold, 1.0f, 0.45f, 0, 0, 0};
  LetterCaption(letters, kNames[section - 1], style, 1);
  Stamp(s, letters, 3, 3);
}
