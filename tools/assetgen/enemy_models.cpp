/*
 * Builds polygon models of six enemies from lofted bodies, flat plates and fins, and draws any
 * mesh into a sprite at the largest scale that fits. The winged models follow one order:
 * centreline bodies first, then one side's parts, then MirrorZ copies that side across, then parts
 * that must exist only once. The accessors keep each finished mesh for the life of the program,
 * and RenderFitted works out a scale for the pose it is given.
 */
#include "enemy_models.h"

#include <array>
#include <cmath>

namespace {

Mesh BuildDart() {
  Mesh m;
  AddLoft(m,
          {{3.0f, 0, 0, 0},
           {1.6f, 0.02f, 0.3f, 0.26f},
           {-0.8f, 0.05f, 0.42f, 0.36f},
           {-2.4f, 0.05f, 0.34f, 0.3f}},
          ramp::kOlive, 8, ramp::kOrange, true);
  AddLoft(m, {{1.4f, 0.26f, 0, 0}, {0.6f, 0.34f, 0.18f, 0.14f}, {-0.4f, 0.3f, 0.1f, 0.08f}},
          ramp::kGold, 6, ramp::kGold, false);
  // The marks are taken after the centreline bodies, so MirrorZ copies only what follows. Taken
  // any earlier, they would make it duplicate the fuselage and canopy in place.
  const size_t v = m.Vertices.size(), f = m.Faces.size();
  AddPlate(m, {{0.2f, 0.3f}, {-1.8f, 2.2f}, {-2.3f, 2.2f}, {-1.9f, 0.3f}}, -0.05f, 0.08f,
           ramp::kOlive);
  // The tip panel starts on the inner panel's last edge, (-1.8, 2.2) to (-2.3, 2.2), so the two
  // colours meet without a gap; move both together.
  AddPlate(m, {{-1.8f, 2.2f}, {-2.0f, 2.5f}, {-2.45f, 2.5f}, {-2.3f, 2.2f}}, -0.05f, 0.08f,
           ramp::kRed);
  AddFin(m, {{-1.4f, 0.2f}, {-2.2f, 1.0f}, {-2.6f, 1.0f}, {-2.4f, 0.2f}}, 0.12f, 0.07f,
         ramp::kOlive);
  MirrorZ(m, v, f);
  return m;
}

Mesh BuildSwift() {
  Mesh m;
  AddLoft(m,
          {{2.8f, -0.05f, 0, 0},
           {1.8f, 0, 0.32f, 0.3f},
           {0, 0.05f, 0.5f, 0.42f},
           {-2.2f, 0.05f, 0.4f, 0.34f}},
          ramp::kPurple, 8, ramp::kPink, true);
  AddLoft(m, {{1.6f, 0.3f, 0, 0}, {0.9f, 0.4f, 0.22f, 0.18f}, {0.1f, 0.38f, 0.12f, 0.1f}},
          ramp::kLime, 6, ramp::kLime, false);
  const size_t v = m.Vertices.size(), f = m.Faces.size();
  // The leading edge runs from x -0.2 at the root to 0.7 at z 2.4, which gives the forward sweep.
  // The root at z 0.4 sits inside the body, hiding the joint.
  AddPlate(m, {{-0.2f, 0.4f}, {0.7f, 2.4f}, {0.2f, 2.5f}, {-1.6f, 0.4f}}, -0.1f, 0.1f,
           ramp::kPurple);
  AddPlate(m, {{0.7f, 2.4f}, {0.9f, 2.8f}, {0.5f, 2.85f}, {0.2f, 2.5f}}, -0.1f, 0.1f, ramp::kLime);
  AddPlate(m, {{-1.4f, 0.3f}, {-2.2f, 1.1f}, {-2.5f, 1.1f}, {-2.2f, 0.3f}}, 0.0f, 0.06f,
           ramp::kPurple);
  MirrorZ(m, v, f);
  // Added after MirrorZ because this fin stands at z 0; before it, the fin would be doubled.
  AddFin(m, {{-1.2f, 0.3f}, {-2.1f, 1.3f}, {-2.5f, 1.3f}, {-2.2f, 0.3f}}, 0, 0.08f, ramp::kPurple);
  return m;
}

Mesh BuildSpinner() {
  Mesh m;
  AddLoft(m,
          {{2.3f, 0, 0, 0},
           {1.5f, 0, 0.55f, 0.55f},
           {0.2f, 0, 0.75f, 0.75f},
           {-1.2f, 0, 0.6f, 0.6f},
           {-1.9f, 0, 0.35f, 0.35f}},
          ramp::kGold, 10, ramp::kRed, true);
  // The band must be wider than the body it wraps: at x 1.0 the body's half-width is about 0.63,
  // against 0.78 here.
  AddLoft(m, {{1.0f, 0, 0.78f, 0.78f}, {0.6f, 0, 0.8f, 0.8f}}, ramp::kRed, 10, ramp::kRed, false);
  const size_t v = m.Vertices.size(), f = m.Faces.size();
  AddPlate(m, {{0.6f, 0.5f}, {-0.6f, 1.7f}, {-1.6f, 1.7f}, {-1.3f, 0.5f}}, -0.06f, 0.12f,
           ramp::kRed);
  MirrorZ(m, v, f);
  return m;
}

Mesh BuildLeader() {
  Mesh m;
  AddLoft(m,
          {{3.0f, -0.1f, 0, 0},
           {2.2f, 0, 0.5f, 0.5f},
           {0.5f, 0.1f, 0.9f, 0.8f},
           {-1.6f, 0.1f, 0.9f, 0.8f},
           {-2.6f, 0.1f, 0.6f, 0.55f}},
          ramp::kGold, 10, ramp::kCyan, true);
  AddLoft(m, {{1.8f, 0.6f, 0, 0}, {1.0f, 0.8f, 0.35f, 0.3f}, {-0.2f, 0.82f, 0.3f, 0.26f}},
          ramp::kCyan, 6, ramp::kCyan, false);
  const size_t v = m.Vertices.size(), f = m.Faces.size();
  AddPlate(m, {{0.8f, 0.7f}, {-1.0f, 2.6f}, {-2.2f, 2.6f}, {-2.2f, 0.7f}}, -0.2f, 0.16f,
           ramp::kHull);
  AddPlate(m, {{-1.0f, 2.6f}, {-1.2f, 2.9f}, {-2.3f, 2.9f}, {-2.2f, 2.6f}}, -0.2f, 0.16f,
           ramp::kRed);
  AddLoft(m,
          {{0.2f, -0.2f, 0, 0},
           {-0.4f, -0.2f, 0.3f, 0.3f},
           {-2.4f, -0.2f, 0.3f, 0.3f},
           {-2.8f, -0.2f, 0.24f, 0.24f}},
          ramp::kTower, 6, ramp::kCyan, true);
  // The pod is lofted around z 0, then moved out under the wing. The count 24 is its four stations
  // times six sides, the pointed nose counted as six vertices too, so it has to change with either
  // number. The move must come before MirrorZ, which then puts the twin at z -1.4.
  for (size_t i = m.Vertices.size() - 24; i < m.Vertices.size(); ++i) m.Vertices[i].Z += 1.4f;
  MirrorZ(m, v, f);
  AddFin(m, {{-1.3f, 0.7f}, {-2.3f, 1.9f}, {-2.8f, 1.9f}, {-2.6f, 0.7f}}, 0, 0.12f, ramp::kHull);
  // A dorsal turret with twin guns.
  AddLoft(m,
          {{0.9f, 0.95f, 0, 0},
           {0.5f, 1.05f, 0.42f, 0.3f},
           {-0.5f, 1.05f, 0.42f, 0.3f},
           {-0.8f, 0.95f, 0.2f, 0.15f}},
          ramp::kRed, 8, ramp::kRed, false);
  // The guns come after MirrorZ, so both sides are written out. Each is lofted on the centreline
  // and only its own vertices, from `gun` on, are shifted.
  for (float z : {-0.16f, 0.16f}) {
    const size_t gun = m.Vertices.size();
    AddLoft(m, {{2.0f, 1.08f, 0.07f, 0.07f}, {0.4f, 1.08f, 0.08f, 0.08f}}, ramp::kRock, 6,
            ramp::kRock, false);
    for (size_t i = gun; i < m.Vertices.size(); ++i) m.Vertices[i].Z += z;
  }
  return m;
}

Mesh BuildWingman() {
  Mesh m;
  AddLoft(m,
          {{2.2f, 0, 0, 0},
           {1.4f, 0, 0.45f, 0.42f},
           {-0.6f, 0.05f, 0.6f, 0.5f},
           {-1.8f, 0.05f, 0.42f, 0.36f}},
          ramp::kGold, 8, ramp::kCyan, true);
  const size_t v = m.Vertices.size(), f = m.Faces.size();
  AddPlate(m, {{0.6f, 0.4f}, {0.0f, 1.8f}, {-1.3f, 1.8f}, {-1.5f, 0.4f}}, -0.1f, 0.12f,
           ramp::kHull);
  AddPlate(m, {{0.0f, 1.8f}, {-0.2f, 2.3f}, {-1.1f, 2.3f}, {-1.3f, 1.8f}}, -0.1f, 0.12f,
           ramp::kRed);
  MirrorZ(m, v, f);
  AddFin(m, {{-0.8f, 0.4f}, {-1.6f, 1.3f}, {-2.0f, 1.3f}, {-1.8f, 0.4f}}, 0, 0.1f, ramp::kHull);
  return m;
}

Mesh BuildSaucer() {
  Mesh m;
  AddLoft(m,
          {{0.55f, 0, 0, 0},
           {0.45f, 0, 1.2f, 1.2f},
           {0.1f, 0, 1.9f, 1.9f},
           {-0.3f, 0, 1.5f, 1.5f},
           {-0.5f, 0, 0.6f, 0.6f}},
          ramp::kTeal, 12, ramp::kCyan, true);
  AddLoft(m, {{0.9f, 0, 0, 0}, {0.6f, 0, 0.6f, 0.6f}, {0.45f, 0, 0.62f, 0.62f}}, ramp::kRed, 8,
          ramp::kRed, false);
  // Three blades 120 degrees apart (2.0944 radians), each a single quad without thickness in the
  // y-z plane at x 0.12. Their roots, at radius 1.6, lie inside the hull, which is about 1.86 wide
  // there.
  for (int k = 0; k < 3; ++k) {
    const float a = k * 2.0944f;
    const float c = std::cos(a), s = std::sin(a);
    // Turns a distance out from the hub and an offset across the blade into y and z. For k = 1,
    // at(1.6, -0.35) gives about (-0.50, 1.56).
    auto at = [&](float r, float w) { return Vec2{r * c - w * s, r * s + w * c}; };
    const Vec2 p[] = {at(1.6f, -0.35f), at(2.7f, -0.6f), at(2.9f, 0.1f), at(1.6f, 0.35f)};
    const int first = static_cast<int>(m.Vertices.size());
    for (const Vec2& q : p) m.Vertices.push_back({0.12f, q.X, q.Y});
    m.Faces.push_back({{first, first + 1, first + 2, first + 3}, ramp::kGold, false});
  }
  return m;
}

}  // namespace

const Mesh& DartMesh() {
  static const Mesh m = BuildDart();
  return m;
}
const Mesh& SwiftMesh() {
  static const Mesh m = BuildSwift();
  return m;
}
const Mesh& SpinnerMesh() {
  static const Mesh m = BuildSpinner();
  return m;
}
const Mesh& LeaderMesh() {
  static const Mesh m = BuildLeader();
  return m;
}
const Mesh& WingmanMesh() {
  static const Mesh m = BuildWingman();
  return m;
}
const Mesh& SaucerMesh() {
  static const Mesh m = BuildSaucer();
  return m;
}

// The scale depends on the pose, so one model can come out at different scales in different
// frames. The margin of 1 leaves room for the outline ring, which would otherwise be cut at the
// sprite's edge.
void RenderFitted(IndexedImage& sprite, const Mesh& mesh, const Pose& pose) {
  RenderMesh(sprite, mesh, pose, FitScale(mesh, pose, sprite.Width, sprite.Height, 1),
             ramp::kGrey.First);
}
