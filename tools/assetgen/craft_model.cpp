#include "craft_model.h"

#include <array>
#include <cmath>

namespace {

Mesh BuildCraft(bool flame) {
  Mesh m;
  // Fuselage, nose to tail; the tail end is the engine's glowing nozzle.
  AddLoft(m,
          {{3.3f, -0.02f, 0.0f, 0.0f},
           {2.4f, 0.0f, 0.26f, 0.22f},
           {1.2f, 0.02f, 0.46f, 0.38f},
           {-0.4f, 0.04f, 0.6f, 0.46f},
           {-2.0f, 0.04f, 0.58f, 0.44f},
           {-2.8f, 0.04f, 0.44f, 0.34f}},
          ramp::kHull, 8, ramp::kOrange, true);
  // Canopy.
  AddLoft(m,
          {{1.9f, 0.3f, 0.0f, 0.0f},
           {1.2f, 0.42f, 0.24f, 0.2f},
           {0.2f, 0.46f, 0.27f, 0.24f},
           {-0.6f, 0.4f, 0.12f, 0.1f}},
          ramp::kCyan, 6, ramp::kCyan, false);
  // Red nose band.
  AddLoft(m, {{2.45f, 0.0f, 0.27f, 0.23f}, {2.1f, 0.0f, 0.33f, 0.28f}}, ramp::kRed, 8, ramp::kRed,
          false);
  // Exhaust flame: a thin glowing blade behind the nozzle, seen from the side and not from
  // behind, where the nozzle itself glows.
  if (flame) {
    AddFin(m, {{-2.8f, 0.3f}, {-3.3f, 0.2f}, {-3.8f, 0.04f}, {-3.3f, -0.12f}, {-2.8f, -0.22f}},
           0.0f, 0.02f, ramp::kFire);
    m.Faces.back().Glow = true;
    m.Faces[m.Faces.size() - 2].Glow = true;
  }
  const size_t sideVertices = m.Vertices.size(), sideFaces = m.Faces.size();
  // Wing: steel inner panel, red outer panel; canard; canted fin; engine pod.
  AddPlate(m, {{0.7f, 0.4f}, {-0.9f, 1.7f}, {-2.3f, 1.7f}, {-2.4f, 0.4f}}, -0.14f, 0.1f,
           ramp::kHull);
  AddPlate(m, {{-0.9f, 1.7f}, {-1.6f, 2.65f}, {-2.2f, 2.65f}, {-2.3f, 1.7f}}, -0.14f, 0.1f,
           ramp::kRed);
  AddPlate(m, {{1.5f, 0.35f}, {0.9f, 0.95f}, {0.6f, 0.95f}, {0.7f, 0.35f}}, 0.0f, 0.06f,
           ramp::kHull);
  AddFin(m, {{-1.5f, 0.3f}, {-2.3f, 1.45f}, {-2.85f, 1.45f}, {-2.75f, 0.3f}}, 0.34f, 0.08f,
         ramp::kHull);
  AddFin(m, {{-2.3f, 1.45f}, {-2.42f, 1.62f}, {-2.95f, 1.62f}, {-2.85f, 1.45f}}, 0.34f, 0.08f,
         ramp::kRed);
  const size_t podVertex = m.Vertices.size();
  AddLoft(m,
          {{-0.4f, -0.3f, 0.0f, 0.0f},
           {-1.0f, -0.3f, 0.2f, 0.18f},
           {-2.6f, -0.3f, 0.24f, 0.2f},
           {-3.05f, -0.3f, 0.2f, 0.17f}},
          ramp::kTower, 6, ramp::kFire, true);
  for (size_t i = podVertex; i < m.Vertices.size(); ++i) m.Vertices[i].Z += 0.52f;
  MirrorZ(m, sideVertices, sideFaces);
  return m;
}

struct PoseKey {
  float Yaw, Roll, Tilt, Perspective;
};

// The fly-in: from behind and above, large and near; a roll onto its back as it dives away;
// a knife-edge turn that brings it back towards the viewer; then it levels out side-on.
constexpr std::array<PoseKey, 30> kFlyIn{{
    {90, 0, 32, 0.6f},   {90, 0, 14, 0.3f},   {90, 22, 14, 0.2f},  {90, 42, 14, 0.15f},
    {90, 58, 14, 0.1f},  {90, 70, 14, 0.1f},  {90, 80, 14, 0.1f},  {90, 87, 14, 0.1f},
    {90, 92, 14, 0.1f},  {90, 102, 14, 0.1f}, {90, 118, 14, 0.1f}, {90, 135, 14, 0.1f},
    {90, 150, 14, 0.1f}, {90, 165, 14, 0.1f}, {90, 180, 14, 0.1f}, {88, 145, 12, 0.1f},
    {86, 120, 12, 0.1f}, {85, 105, 12, 0.1f}, {84, 98, 12, 0.1f},  {84, 94, 12, 0.1f},
    {83, 92, 12, 0.1f},  {82, 90, 12, 0.1f},  {81, 90, 12, 0.1f},  {80, 89, 12, 0.1f},
    {78, 89, 12, 0.1f},  {75, 88, 12, 0.1f},  {66, 70, 12, 0.1f},  {50, 50, 12, 0.05f},
    {28, 25, 15, 0.0f},  {0, 0, 18, 0.0f},
}};

// Fly-in frames from this yaw up look at the craft from behind.
constexpr float kFromBehind = 75;

}  // namespace

const Mesh& PlayerCraftMesh() {
  static const Mesh mesh = BuildCraft(true);
  return mesh;
}

const Mesh& FlyInMesh(int row) {
  static const Mesh flameless = BuildCraft(false);
  return kFlyIn[row - 1].Yaw >= kFromBehind ? flameless : PlayerCraftMesh();
}

Pose FlyInPose(int row, float targetAspect) {
  const PoseKey& k = kFlyIn[row - 1];
  const Pose nominal{k.Yaw, 0, k.Roll, k.Tilt, k.Perspective};
  // Nudge roll and yaw a little so that the outline takes the shape of the frame.
  Pose best = nominal;
  float bestCost = 1e9f;
  for (float dr = -12; dr <= 12; dr += 1.5f) {
    for (float dy = -10; dy <= 10; dy += 2.5f) {
      Pose p = nominal;
      p.Roll += dr;
      p.Yaw += dy;
      const float cost = std::fabs(std::log(ProjectedAspect(FlyInMesh(row), p) / targetAspect)) +
                         0.004f * (std::fabs(dr) + std::fabs(dy));
      if (cost < bestCost) {
        bestCost = cost;
        best = p;
      }
    }
  }
  return best;
}

Pose TiltPose(int row) {
  constexpr std::array<float, 7> kPitch{62, 40, 18, 0, -18, -40, -62};
  return {0, kPitch[row - 1], 0, 18, 0};
}
