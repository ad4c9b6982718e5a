// Enemy fire: hot pink and white with a dark rim inside a pale halo. Over pale sky the dark rim
// stands out, over the deep the halo does, so a shot reads over sky, sea and deep alike.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art.h"
#include "sprite_kit.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Three nested discs, largest first; the white core sits slightly up and left, as a highlight on a
// ball.
void Orb(IndexedImage& s, float cx, float cy, float r, bool bright) {
  FillEllipse(s, cx, cy, r, r, ramp::kPink.At(bright ? 0.6f : 0.5f));
  FillEllipse(s, cx, cy, r * 0.7f, r * 0.7f, ramp::kPink.At(bright ? 0.95f : 0.8f));
  FillEllipse(s, cx - r * 0.15f, cy - r * 0.15f, r * 0.4f, r * 0.4f, 255);
}

// The dark rim and the halo around it; the shot must leave one free pixel on every side.
void Rim(IndexedImage& s, uint8_t halo) {
  Outline(s, kInk);
  Outline(s, halo);
}

// Four arms a quarter turn apart, so turning them by pi / 4 changes an upright cross into a
// diagonal one.
void Spikes(IndexedImage& s, float cx, float cy, float r, float turn, uint8_t index) {
  for (int i = 0; i < 4; ++i) {
    const float a = turn + i * kPi / 2;
    ThickLine(s, {cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)}, 1.5f, index);
  }
}

void SmallShot(IndexedImage& s, int frame) {
  const float c = s.Width / 2.0f;
  Orb(s, c, c, 4.5f, frame == 1);
  if (frame == 2) Spikes(s, c, c, 5, kPi / 4, 255);
  Rim(s, ramp::kBlush.Lightest());
}

void FanShot(IndexedImage& s, int frame) {
  // An elongated bolt heading left.
  const float cy = s.Height / 2.0f;
  const Vec2 body[] = {{3, cy}, {10, cy - 4}, {25, cy - 1.5f}, {26, cy + 1}, {10, cy + 4}};
  FillPolygon(s, body, ramp::kPink.At(0.55f));
  FillEllipse(s, 9.5f, cy, 5.5f, 3, ramp::kPink.At(0.9f));
  FillEllipse(s, 8.5f, cy, 3, 1.6f, 255);
  if (frame == 2)
    FillBox(s, 14, static_cast<int>(cy), 23, static_cast<int>(cy), ramp::kBlush.Lightest());
  Rim(s, ramp::kBlush.Lightest());
}

void BigShot(IndexedImage& s, int frame) {
  // Opens through three growing frames, then throbs between two.
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f;
  const float r = std::min(cx, cy) - 3.5f;
  FillEllipse(s, cx, cy, r, r, ramp::kRed.At(0.5f));
  FillEllipse(s, cx, cy, r * 0.78f, r * 0.78f, ramp::kOrange.At(0.75f));
  FillEllipse(s, cx, cy, r * 0.5f, r * 0.5f, ramp::kOrange.Lightest());
  FillEllipse(s, cx - 1, cy - 1, r * 0.25f, r * 0.25f, 255);
  if (frame >= 4) Spikes(s, cx, cy, r + 1, frame == 4 ? 0.0f : kPi / 4, ramp::kOrange.At(0.9f));
  Rim(s, ramp::kGold.Lightest());
}

void BeamStreak(IndexedImage& s, int frame) {
  // The head is at the left; the streak fades towards the firing point on the right.
  const int mid = s.Height / 2;
  for (int x = 3; x < s.Width - 2; ++x) {
    const float fade = static_cast<float>(x) / s.Width;
    const int half = fade < 0.85f ? 2 : 1;
    const int wobble = (x / 6 + frame) % 2;
    for (int dy = -half; dy <= half - wobble; ++dy) {
      const int ay = std::abs(dy);
      const uint8_t c = ay == 0   ? 255
                        : ay == 1 ? ramp::kCyan.Lightest()
                                  : ramp::kPink.At(0.7f - 0.3f * fade);
      s.Set(x, mid + dy, c);
    }
  }
  FillEllipse(s, 4.5f, mid + 0.5f, 2.5f, 2.5f, 255);
  Rim(s, ramp::kBlush.Lightest());
}

void BeamMuzzle(IndexedImage& s, int frame) {
  const float cx = s.Width / 2.0f, cy = s.Height / 2.0f;
  const float r = std::min(cx, cy) - 2;
  // A flat diamond, about three times as wide as it is high, lying along the beam's direction.
  const Vec2 spark[] = {{cx - r, cy}, {cx, cy - r * 0.35f}, {cx + r, cy}, {cx, cy + r * 0.35f}};
  FillPolygon(s, spark, ramp::kPink.At(0.7f));
  FillEllipse(s, cx, cy, r * 0.55f, r * 0.55f, ramp::kPink.At(0.9f));
  Spikes(s, cx, cy, r, frame == 1 ? kPi / 4 : 0.0f, ramp::kBlush.Lightest());
  FillEllipse(s, cx, cy, r * 0.3f, r * 0.3f, 255);
}

}  // namespace

void PaintEnemyShot(IndexedImage& s, int variant) {
  // The tens digit picks the kind and the units digit its frame: 12 is the small shot's frame 2,
  // 55 the big shot's frame 5. Tens without a case of their own give the muzzle.
  const int frame = variant % 10;
  switch (variant / 10) {
    case 1:
      SmallShot(s, frame);
      break;
    case 2:
      FanShot(s, frame);
      break;
    case 5:
      BigShot(s, frame);
      break;
    case 6:
      BeamStreak(s, frame);
      break;
    default:
      BeamMuzzle(s, frame);
      break;
  }
}
