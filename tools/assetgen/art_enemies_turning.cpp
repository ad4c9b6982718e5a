// Enemies drawn from polygon models: the ones whose frames turn, roll or spin.
#include <algorithm>
#include <array>

#include "art.h"
#include "enemy_models.h"

namespace {

// Every enemy faces left, towards the craft; the view looks slightly down on it.
constexpr float kFacingLeft = 180;

bool InRamp(uint8_t c, Ramp r) {
  return c >= r.First && c <= r.Lightest();
}

// Armour plating on the brass hull: a dark seam every few columns with a lit bevel beside it,
// and a rivet on each plate, so the escorts read as the armoured ones that shrug off shots.
void ArmourPlates(IndexedImage& s, Ramp hull, int spacing) {
  const IndexedImage flat = s;
  for (int y = 0; y < s.Height; ++y) {
    for (int x = 0; x < s.Width; ++x) {
      const uint8_t c = flat.At(x, y);
      if (!InRamp(c, hull) || !InRamp(flat.At(x - 1, y), hull)) continue;
      const int step = c - hull.First;
      if (x % spacing == 0) {
        s.Set(x, y, static_cast<uint8_t>(hull.First + std::max(0, step - 2)));
      } else if (x % spacing == 1) {
        s.Set(x, y, static_cast<uint8_t>(hull.First + std::min(hull.Count - 1, step + 1)));
      } else if (x % spacing == spacing / 2 && y % 4 == 1 && InRamp(flat.At(x, y - 1), hull)) {
        s.Set(x, y, hull.Lightest());
      }
    }
  }
}

}  // namespace

void PaintDart(IndexedImage& s, int frame) {
  constexpr std::array<Pose, 3> kPoses{
      {{kFacingLeft, 0, 0, 10, 0}, {kFacingLeft, 8, 32, 10, 0}, {kFacingLeft, 18, 58, 10, 0}}};
  RenderFitted(s, DartMesh(), kPoses[frame]);
}

void PaintSwift(IndexedImage& s, int frame) {
  // 1 climbing into its arc, 2 and 3 banking through it, 4 diving out, 5 waiting level.
  constexpr std::array<Pose, 5> kPoses{{{kFacingLeft, 24, 10, 12, 0},
                                        {kFacingLeft, 4, 38, 12, 0},
                                        {kFacingLeft, 0, 50, 12, 0},
                                        {kFacingLeft, -26, 30, 12, 0},
                                        {kFacingLeft, 0, 0, 12, 0}}};
  RenderFitted(s, SwiftMesh(), kPoses[frame - 1]);
}

void PaintSpinner(IndexedImage& s, int frame) {
  // The game draws frame 0 seventeen pixels above frame 4 and the others eleven above it;
  // sitting frame 0 low and frame 4 high in their rectangles keeps the spin from bobbing.
  IndexedImage drawn(s.Width, s.Height);
  RenderFitted(drawn, SpinnerMesh(), {kFacingLeft, 0, 45.0f * frame, 14, 0});
  int top = drawn.Height, bottom = -1;
  for (int y = 0; y < drawn.Height; ++y) {
    for (int x = 0; x < drawn.Width; ++x) {
      if (drawn.At(x, y) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const int shift = frame == 0 ? drawn.Height - 1 - bottom : frame == 4 ? -top : 0;
  Stamp(s, drawn, 0, shift);
}

void PaintEscort(IndexedImage& s, int kind) {
  if (kind == 12) {
    RenderFitted(s, LeaderMesh(), {kFacingLeft, 0, 15, 52, 0});
    ArmourPlates(s, ramp::kGold, 9);
  } else {
    RenderFitted(s, WingmanMesh(), {kFacingLeft, 0, 15, 52, 0});
    ArmourPlates(s, ramp::kGold, 7);
  }
}

void PaintEscort13(IndexedImage& s, int frame) {
  // The saucer faces the viewer; frames 6..13 turn it round in eight steps (frames 6, 12 and
  // 13 share the pictures of 0, 4 and 5), and 1 and 3 rock it while it waits.
  float turn = 0;
  switch (frame) {
    case 1:
      turn = 14;
      break;
    case 3:
      turn = -14;
      break;
    case 4:
      turn = 270;
      break;
    case 5:
      turn = 315;
      break;
    case 7:
      turn = 45;
      break;
    case 8:
      turn = 90;
      break;
    case 9:
      turn = 135;
      break;
    case 10:
      turn = 180;
      break;
    case 11:
      turn = 225;
      break;
    default:
      break;
  }
  const Pose pose{270, 0, turn, 20, 0};
  static const float scale = FitScale(SaucerMesh(), {270, 0, 0, 20, 0}, 57, 57, 1);
  RenderMesh(s, SaucerMesh(), pose,
             std::min(scale, FitScale(SaucerMesh(), pose, s.Width, s.Height, 1)),
             ramp::kGrey.First);
}
