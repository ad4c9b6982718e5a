#include "world/sparks.h"

#include "display/display.h"
#include "game/game.h"
#include "world/polar_tables.h"

namespace {

constexpr int kBurstLife = 15;

void StartWarpParticles(Game& g) {
  for (int i = 1; i <= kWarpParticles; ++i) {
    Spark& p = g.sparks.Slot[i];
    p.On = 1;
    p.X = 320 + RandomBelow(g, 10);
    p.Y = 240 + RandomBelow(g, 10);
    p.Angle = RandomBelow(g, 360);
    p.Speed = 1;
  }
}

int32_t BurstAngle(Game& g, int32_t type) {
  switch (type) {
    case 1:  // everything but the sector that points left
      return (230 + RandomBelow(g, 270)) % 360;
    case 2:  // a leftward fan
      return (140 + RandomBelow(g, 80)) % 360;
    case 3:  // the upper half
      return RandomBelow(g, 180);
    default:  // 4: a narrow fan 141..200
      return (200 - RandomBelow(g, 60)) % 360;
  }
}

// The spark made after the last wanted one is cancelled at once, after its
// draws from the generator have been taken.
void ThrowBurst(Game& g, int32_t x, int32_t y, int32_t count, int32_t type) {
  int32_t made = 0;
  for (int i = 1; i <= kSparkSlots; ++i) {
    Spark& s = g.sparks.Slot[i];
    if (s.On == 0) {
      s.On = 1;
      s.X = x;
      s.Y = y;
      s.Angle = BurstAngle(g, type);
      s.Speed = 2 + RandomBelow(g, 10);
      s.Life = kBurstLife;
      s.Type = type;
      ++made;
    }
    if (made > count) {
      s.On = 0;
      return;
    }
  }
}

void AdvanceWarpParticle(Game& g, Spark& p, bool draw) {
  PolarStep(g, p.Angle, p.Speed, p.X, p.Y);
  if (p.X < 0 || p.X > kScreenWidth || p.Y < 0 || p.Y > kScreenHeight) {
    p.X = 320;
    p.Y = 240;
    p.Angle = RandomBelow(g, 360);
    p.Speed = 1;
  }
  if (p.Speed < 15 && RandomBelow(g, 5) == 0) p.Speed += RandomBelow(g, 2) + 1;
  if (draw) {
    const int32_t size = p.Speed / 8;
    FillBox(g.display, p.X, p.Y, p.X + size, p.Y + size, RandomBelow(g, 255));
  }
}

// Bright white while young; a plain burst then flickers through the warm
// indexes 245..254, the other shapes stay white; the last frames are dots.
void DrawBurstSpark(Game& g, const Spark& s) {
  const bool flicker = s.Type == 1 && s.Life <= 6;
  const int32_t index = flicker ? 245 + RandomBelow(g, 10) : 255;
  const int32_t size = s.Life > 3 ? 1 : 0;
  FillBox(g.display, s.X, s.Y, s.X + size, s.Y + size, index);
}

void AdvanceBurstSpark(Game& g, Spark& s) {
  PolarStep(g, s.Angle, s.Speed, s.X, s.Y);
  s.Life -= 1;
  if (s.Life < 0) s.On = 0;
  DrawBurstSpark(g, s);
}

}  // namespace

void SpawnSparks(Game& g, int32_t x, int32_t y, int32_t count, int32_t type) {
  if (type == 0) {
    StartWarpParticles(g);
  } else if (type >= 1 && type <= 4) {
    ThrowBurst(g, x, y, count, type);
  }
}

void UpdateSparks(Game& g, int32_t mode) {
  const int n = mode <= 0 ? kWarpParticles : kSparkSlots;
  for (int i = 1; i <= n; ++i) {
    Spark& s = g.sparks.Slot[i];
    if (s.On != 1) continue;
    if (mode <= 0) {
      AdvanceWarpParticle(g, s, mode == 0);
    } else {
      AdvanceBurstSpark(g, s);
    }
  }
}

void ClearSparks(Game& g) {
  for (int i = 1; i <= kSparkSlots; ++i) g.sparks.Slot[i].On = 0;
}
