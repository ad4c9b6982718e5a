// Enemies drawn by hand as shaded shapes: side views that do not turn.
#include <cmath>
#include <numbers>

#include "art.h"
#include "sprite_kit.h"

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// Shapes are first filled with small part numbers, which the table given to Finish pairs with
// colour ramps. Details in real palette colours follow after Finish, on top of the shaded parts.
void PaintBeetle(IndexedImage& s, int frame) {
  // A horned flyer facing left; its wings beat between the two frames.
  const float flip = frame == 1 ? 1.0f : -1.0f;
  // Mirrors a height about row 28, the body's centre line: frame 1 keeps v, the other frame gets
  // 56 - v, so y(2) is 2 or 54.
  auto y = [flip](float v) { return 28.0f - flip * (28.0f - v); };
  // The wings go down before the body, which then hides their roots. That holds in both frames
  // because the body is symmetric about the mirror row.
  Poly(s, {{30, y(21)}, {42, y(2)}, {58, y(4)}, {47, y(23)}}, 4);
  Poly(s, {{33, y(38)}, {47, y(49)}, {55, y(46)}, {46, y(36)}}, 4);
  FillEllipse(s, 53, 28, 7, 9, 5);
  FillEllipse(s, 35, 28, 18, 14, 1);
  FillEllipse(s, 16, 29, 10, 9, 2);
  // The horns are placed with plain heights, mirrored about the head's centre at row 29, so they
  // stay still while the wings beat.
  Poly(s, {{10, 23}, {2, 17}, {1, 21}, {6, 27}}, 3);
  Poly(s, {{10, 35}, {2, 41}, {1, 37}, {6, 31}}, 3);
  Finish(s, {{1, ramp::kRed, 7},
             {2, ramp::kPurple, 4},
             {3, ramp::kGold, 2},
             {4, ramp::kIce, 3, 0.3f},
             {5, ramp::kTower, 3}});
  for (int i = 0; i < 3; ++i)
    ThickLine(s, {30.0f + i * 7, 17}, {27.0f + i * 7, 39}, 1, ramp::kRed.At(0.25f));
  Lamp(s, 12, 27, 2, ramp::kGold);
  FillBox(s, 59, 26, 61, 30, ramp::kFire.At(0.8f));
}

// The three pieces share a centre line at about row 14, which lets them join up as one creature;
// moving one piece's centre means moving the others.
void PaintChain(IndexedImage& s, int part) {
  if (part == 0) {  // head, jaws to the left
    FillEllipse(s, 18, 14, 12, 12, 1);
    Poly(s, {{2, 9}, {11, 6}, {12, 13}}, 2);
    Poly(s, {{2, 19}, {11, 22}, {12, 15}}, 2);
    Poly(s, {{18, 3}, {24, 0}, {26, 6}}, 3);
    Finish(s, {{1, ramp::kTeal, 6}, {2, ramp::kSand, 2}, {3, ramp::kGold, 2}});
    Lamp(s, 13, 10, 2, ramp::kRed);
  } else if (part == 1) {  // body segment
    FillEllipse(s, 12.5f, 14.5f, 11, 12, 1);
    // The band is as tall as the body but narrower, so it crosses the full height without breaking
    // the outline.
    FillEllipse(s, 12.5f, 14.5f, 3.5f, 12, 2);
    Finish(s, {{1, ramp::kTeal, 6}, {2, ramp::kGold, 2}});
  } else {  // tail with its fin
    // The fin comes first so that the body covers its root; the corner at (25, 14) is the notch
    // that forks it.
    Poly(s, {{14, 14}, {30, 2}, {25, 14}, {30, 26}}, 3);
    FillEllipse(s, 11, 14.5f, 9, 10, 1);
    Finish(s, {{1, ramp::kTeal, 5}, {3, ramp::kGold, 3}});
  }
}

void PaintGunship(IndexedImage& s, int frame) {
  // An armoured gunship facing left: bow cannon, deck, bridge, keel and a roaring engine.
  Poly(
      s,
      {{2, 36}, {14, 28}, {40, 24}, {150, 22}, {172, 25}, {172, 45}, {150, 50}, {30, 50}, {12, 46}},
      1);
  Poly(s, {{48, 25}, {60, 12}, {112, 10}, {126, 23}}, 2);
  Poly(s, {{84, 12}, {90, 3}, {108, 3}, {112, 11}}, 3);
  // Painted over the hull, the keel takes its lowest rows, 46 to 50, and carries on down to row
  // 56.
  Poly(s, {{22, 46}, {150, 46}, {140, 56}, {42, 56}}, 6);
  FillBox(s, 16, 17, 34, 25, 4);
  FillBox(s, 2, 19, 17, 22, 4);
  FillBox(s, 168, 27, 178, 43, 5);
  Finish(s, {{1, ramp::kTower, 6},
             {2, ramp::kBossMetal, 5},
             {3, ramp::kHull, 3},
             {4, ramp::kRed, 3},
             {5, ramp::kRock, 3},
             {6, ramp::kNavy, 4}});
  for (int x = 44; x < 150; x += 14)
    ThickLine(s, {float(x), 27}, {float(x) - 3, 45}, 1, ramp::kTower.At(0.2f));
  // Four windows, each three pixels wide with one pixel between them, all within the bridge's top
  // block.
  for (int x = 92; x < 108; x += 4) FillBox(s, x, 6, x + 2, 8, ramp::kCyan.At(0.9f));
  // The flame starts at column 179, right behind the nozzle, and ends at column 183 in frame 0 and
  // 185 in frame 1. Its bright core is half as long.
  const int flame = 4 + 2 * frame;
  for (int y = 29; y <= 41; y += 4) {
    FillBox(s, 179, y, 179 + flame, y + 2, ramp::kFire.At(0.7f));
    FillBox(s, 179, y + 1, 179 + flame / 2, y + 1, ramp::kFire.Lightest());
  }
  for (int i = 0; i < 5; ++i) {
    // Every third lamp is lit, and the pattern steps one lamp to the left with each frame: lamps 0
    // and 3 in frame 0, lamp 2 in frame 1.
    const bool lit = (i + frame) % 3 == 0;
    Lamp(s, 56.0f + i * 22, 34, 1, lit ? ramp::kGold : ramp::kNavy);
  }
}

void PaintShellPod(IndexedImage& s, int part) {
  if (part == 0) {  // the shell, its guard plate in front
    FillEllipse(s, 23, 25, 17, 17, 1);
    Poly(s, {{2, 10}, {10, 5}, {13, 24}, {10, 43}, {2, 38}, {6, 24}}, 2);
    Finish(s, {{1, ramp::kCoral, 7}, {2, ramp::kGold, 3}});
    // A spiral of 50 dots, one every 12 degrees, widening by 7.2 pixels per turn. The radius ends
    // just under 15, which keeps the dots within the shell even though their centre lies 2 pixels
    // right of its own.
    for (float a = 0; a < 600; a += 12) {
      const float r = 3 + a / 50.0f;
      s.Set(static_cast<int>(25 + r * std::cos(a * kDeg)),
            static_cast<int>(25 - r * std::sin(a * kDeg)), ramp::kCoral.At(0.15f));
    }
    Lamp(s, 15, 22, 2, ramp::kLime);
    return;
  }
  // The beating fins on its back.
  if (part == 1) {
    // Fins raised, with tips near the top edge; the other part has them lowered. Each pair is
    // mirrored about column 15.
    Poly(s, {{12, 18}, {1, 2}, {7, 1}, {15, 15}}, 1);
    Poly(s, {{18, 18}, {29, 2}, {23, 1}, {15, 15}}, 1);
  } else {
    Poly(s, {{12, 17}, {1, 9}, {3, 6}, {15, 13}}, 1);
    Poly(s, {{18, 17}, {29, 9}, {27, 6}, {15, 13}}, 1);
  }
  FillEllipse(s, 15, 15, 4, 3, 2);
  Finish(s, {{1, ramp::kIce, 3, 0.2f}, {2, ramp::kCoral, 2}});
}

void PaintFlower(IndexedImage& s, int frame) {
  const float c = 16.5f;
  if (frame < 0) {  // shut: a closed bud
    FillEllipse(s, c, c, 14, 14, 1);
    Finish(s, {{1, ramp::kPurple, 8}});
    for (int i = 0; i < 4; ++i)
      ThickLine(s, {c, c},
                {c + 13 * std::cos(i * 1.57f + 0.4f), c + 13 * std::sin(i * 1.57f + 0.4f)}, 1,
                ramp::kPurple.At(0.15f));
    return;
  }
  // Open: six petals turning with the frame and one barrel aimed where this frame fires.
  const float turn = frame * 30 * kDeg;
  for (int i = 0; i < 6; ++i) {
    const float a = turn + i * 60 * kDeg;
    // Petals stand 60 degrees apart and turn 30 degrees per frame, so their ring looks alike every
    // second frame and only the barrel tells such frames apart.
    FillEllipse(s, c + 9.5f * std::cos(a), c + 9.5f * std::sin(a), 5.5f, 5.5f, 1);
  }
  // Counted in whole degrees, anticlockwise from the right, because the sine is subtracted below.
  // Frame 11 aims left at 180, frame 5 right at 0, and frame 0 up and left at 150.
  const float aim = (((11 - frame) * 30 + 180) % 360) * kDeg;
  ThickLine(s, {c, c}, {c + 14 * std::cos(aim), c - 14 * std::sin(aim)}, 5, 3);
  // The hub follows the barrel so that it covers the barrel's inner end.
  FillEllipse(s, c, c, 7, 7, 2);
  Finish(s, {{1, ramp::kPink, 3}, {2, ramp::kGold, 4}, {3, ramp::kRock, 2}});
  Lamp(s, c + 13 * std::cos(aim), c - 13 * std::sin(aim), 1, ramp::kPink);
}

void PaintOpening(IndexedImage& s, int step) {
  // Rings of force that spread as the turret opens; the last two alternate while it is open.
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f;
  // The ring's size comes from the sprite's rectangle, not from the step.
  const float r = std::min(cx, cy) - 1;
  FillEllipse(s, cx, cy, r, r, ramp::kPink.At(0.55f));
  FillEllipse(s, cx, cy, r - 1.5f, r - 1.5f, ramp::kPink.Lightest());
  // Index 0 is the empty pixel, so this cuts the disc down to a ring 3 pixels thick. The spokes
  // must come later, since their inner halves lie inside the hole.
  FillEllipse(s, cx, cy, r - 3, r - 3, 0);
  if (step >= 25) {
    for (int i = 0; i < 8; ++i) {
      // Half of the 45 degree spacing: step 26 puts its spokes in the gaps of step 25, and
      // alternating the two makes them flicker.
      const float a = (i * 45 + (step == 26 ? 22.5f : 0)) * kDeg;
      ThickLine(s, {cx + (r - 6) * std::cos(a), cy + (r - 6) * std::sin(a)},
                {cx + r * std::cos(a), cy + r * std::sin(a)}, 2, 255);
    }
  }
}

void PaintRunner(IndexedImage& s, int pose) {
  // A walker facing left: 0 standing, 1 mid-stride, 2 legs tucked for a jump.
  const float hip = 22;
  // Legs are drawn before the body, which covers the hips in every pose; the body itself does not
  // move between poses.
  if (pose == 0) {
    ThickLine(s, {24, hip}, {20, 37}, 5, 2);
    ThickLine(s, {42, hip}, {46, 37}, 5, 2);
  } else if (pose == 1) {
    ThickLine(s, {24, hip}, {12, 36}, 5, 2);
    ThickLine(s, {42, hip}, {54, 36}, 5, 2);
  } else {
    // Tucked legs need two segments each, bent at the knee, to end higher than the straight ones.
    ThickLine(s, {24, hip}, {16, 28}, 5, 2);
    ThickLine(s, {16, 28}, {26, 34}, 5, 2);
    ThickLine(s, {42, hip}, {48, 30}, 5, 2);
    ThickLine(s, {48, 30}, {40, 35}, 5, 2);
  }
  FillBox(s, 2, 11, 14, 14, 3);
  FillEllipse(s, 32, 14, 20, 12, 1);
  FillEllipse(s, 22, 11, 7, 5, 4);
  Finish(s, {{1, ramp::kOlive, 6}, {2, ramp::kRock, 2}, {3, ramp::kRock, 2}, {4, ramp::kCyan, 3}});
}

void PaintHomer(IndexedImage& s, int variant) {
  // A manta-winged hunter. 10..12 face left with three wing beats, 20..22 face right, and
  // 1..3 are the turn between, seen from three-quarters, the front, three-quarters.
  const int facing = variant >= 20 ? 4 : variant >= 10 ? 0 : variant;  // 0 left .. 4 right
  // The last digit is the wing beat, and the turning frames hold the middle one. So 12 faces left
  // with wings down, and 21 faces right with wings nearly level.
  const int flap = variant >= 10 ? variant % 10 : 1;
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f + 1;
  const float tip = flap == 0 ? -10.0f : flap == 1 ? -2.0f : 7.0f;
  // Away from the front view the wings are foreshortened, their reach falling from 15 to 10.5
  // pixels.
  const float side = facing == 2 ? 1.0f : 0.7f;
  Poly(s,
       {{cx - 3, cy - 2},
        {cx - 15 * side, cy + tip},
        {cx - 12 * side, cy + tip + 4},
        {cx - 2, cy + 4}},
       2);
  Poly(s,
       {{cx + 3, cy - 2},
        {cx + 15 * side, cy + tip},
        {cx + 12 * side, cy + tip + 4},
        {cx + 2, cy + 4}},
       2);
  // Runs from -6 facing left to 6 facing right. The body shifts by half of it and the eye by one
  // and a half times, so the eye slides across the body as the creature turns.
  const float lean = (facing - 2) * 3.0f;
  FillEllipse(s, cx + lean * 0.5f, cy, facing == 2 ? 6.0f : 8.0f, 6, 1);
  // Seen from the front the beak would point at the viewer, so it is left out.
  if (facing != 2) {
    const float dir = facing < 2 ? -1.0f : 1.0f;
    Poly(s,
         {{cx + dir * 6 + lean * 0.5f, cy - 3},
          {cx + dir * 13 + lean * 0.5f, cy + 1},
          {cx + dir * 6 + lean * 0.5f, cy + 4}},
         3);
  }
  Finish(s, {{1, ramp::kPink, 4}, {2, ramp::kPurple, 3, 0.1f}, {3, ramp::kGold, 2}});
  Lamp(s, cx + lean * 1.5f, cy - 1, 1.5f, ramp::kLime);
}
