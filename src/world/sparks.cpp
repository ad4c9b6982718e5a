#include "world/sparks.h"

#include "display/display.h"
#include "world/polar_tables.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int kBurstLife = 15;

void StartWarpParticles(World& w) {
  for (int i = 1; i <= kWarpParticles; ++i) {
    Spark& p = w.sparks.Slot[i];
    p.On = 1;
    p.X = 320 + RandomBelow(w, 10);
    p.Y = 240 + RandomBelow(w, 10);
    p.Angle = RandomBelow(w, 360);
    p.Speed = 1;
  }
}

int32_t BurstAngle(World& w, int32_t type) {
  switch (type) {
    case 1:  // everything but the sector that points left
      return (230 + RandomBelow(w, 270)) % 360;
    case 2:  // a leftward fan
      return (140 + RandomBelow(w, 80)) % 360;
    case 3:  // the upper half
      return RandomBelow(w, 180);
    default:  // 4: a narrow fan 141..200
      return (200 - RandomBelow(w, 60)) % 360;
  }
}

// The spark made after the last wanted one is cancelled at once, after its
// draws from the generator have been taken.
void ThrowBurst(World& w, int32_t x, int32_t y, int32_t count, int32_t type) {
  int32_t made = 0;
  for (int i = 1; i <= kSparkSlots; ++i) {
    Spark& s = w.sparks.Slot[i];
    if (s.On == 0) {
      s.On = 1;
      s.X = x;
      s.Y = y;
      s.Angle = BurstAngle(w, type);
      s.Speed = 2 + RandomBelow(w, 10);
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

void AdvanceWarpParticle(World& w, WorldPort& out, Spark& p, bool draw) {
  PolarStep(w, p.Angle, p.Speed, p.X, p.Y);
  if (p.X < 0 || p.X > kScreenWidth || p.Y < 0 || p.Y > kScreenHeight) {
    p.X = 320;
    p.Y = 240;
    p.Angle = RandomBelow(w, 360);
    p.Speed = 1;
  }
  if (p.Speed < 15 && RandomBelow(w, 5) == 0) p.Speed += RandomBelow(w, 2) + 1;
  if (draw) {
    const int32_t size = p.Speed / 8;
    FillBox(out.Screen(), p.X, p.Y, p.X + size, p.Y + size, RandomBelow(w, 255));
  }
}

// Bright white while young; a plain burst then flickers through the warm
// indexes 245..254, the other shapes stay white; the last frames are dots.
void DrawBurstSpark(World& w, WorldPort& out, const Spark& s) {
  const bool flicker = s.Type == 1 && s.Life <= 6;
  const int32_t index = flicker ? 245 + RandomBelow(w, 10) : 255;
  const int32_t size = s.Life > 3 ? 1 : 0;
  FillBox(out.Screen(), s.X, s.Y, s.X + size, s.Y + size, index);
}

void AdvanceBurstSpark(World& w, WorldPort& out, Spark& s) {
  PolarStep(w, s.Angle, s.Speed, s.X, s.Y);
  s.Life -= 1;
  if (s.Life < 0) s.On = 0;
  DrawBurstSpark(w, out, s);
}

}  // namespace

void SpawnSparks(World& w, int32_t x, int32_t y, int32_t count, int32_t type) {
  if (type == 0) {
    StartWarpParticles(w);
  } else if (type >= 1 && type <= 4) {
    ThrowBurst(w, x, y, count, type);
  }
}

void UpdateSparks(World& w, WorldPort& out, int32_t mode) {
  const int n = mode <= 0 ? kWarpParticles : kSparkSlots;
  for (int i = 1; i <= n; ++i) {
    Spark& s = w.sparks.Slot[i];
    if (s.On != 1) continue;
    if (mode <= 0) {
      AdvanceWarpParticle(w, out, s, mode == 0);
    } else {
      AdvanceBurstSpark(w, out, s);
    }
  }
}

void ClearSparks(World& w) {
  for (int i = 1; i <= kSparkSlots; ++i) w.sparks.Slot[i].On = 0;
}
