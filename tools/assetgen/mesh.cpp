/*
 * Builds polygon models and draws them flat-shaded into indexed pictures. The Add functions append
 * vertices and faces to a mesh, with corners stored as absolute vertex indexes, so parts can be
 * added one after another. For drawing, ToView turns each vertex by the pose and Project flattens
 * it; the bounds of the projected points give FitScale its scale and RenderMesh its centring.
 * RenderMesh sorts whole faces by depth and paints them over each other, without a depth buffer.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

Vec3 Sub(Vec3 a, Vec3 b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
float Dot(Vec3 a, Vec3 b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Vec3 RotateX(Vec3 v, float deg) {
  const float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
  return {v.X, v.Y * c - v.Z * s, v.Y * s + v.Z * c};
}
Vec3 RotateY(Vec3 v, float deg) {
  const float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
  return {v.X * c + v.Z * s, v.Y, -v.X * s + v.Z * c};
}
Vec3 RotateZ(Vec3 v, float deg) {
  const float c = std::cos(deg * kDegree), s = std::sin(deg * kDegree);
  return {v.X * c - v.Y * s, v.X * s + v.Y * c, v.Z};
}

// Model space to view space: x right, y up, z towards the viewer.
Vec3 ToView(Vec3 v, const Pose& p) {
  // The innermost rotation acts first. Rotations do not commute, so another nesting would change
  // what every pose looks like.
  return RotateX(RotateY(RotateZ(RotateX(v, p.Roll), p.Pitch), p.Yaw), p.Tilt);
}

// View space to the plane of the picture, before scaling: y grows downwards.
Vec2 Project(Vec3 v, const Pose& p) {
  // With Perspective 0 the factor is 1. At Perspective 1 a point at z = 2 is enlarged by 1 / 0.8 =
  // 1.25. The floor of 0.2 caps the enlargement at 5 and keeps the divisor from reaching zero or
  // turning negative for very near points.
  const float k = 1.0f / std::max(0.2f, 1.0f - v.Z * p.Perspective / 10.0f);
  return {v.X * k, -v.Y * k};
}

// Starts inside out, so the first point sets all four limits.
struct Bounds {
  float MinX = std::numeric_limits<float>::max(), MinY = std::numeric_limits<float>::max();
  float MaxX = std::numeric_limits<float>::lowest(), MaxY = std::numeric_limits<float>::lowest();
};

Bounds ProjectedBounds(const Mesh& mesh, const Pose& pose) {
  Bounds b;
  for (const Vec3& v : mesh.Vertices) {
    const Vec2 p = Project(ToView(v, pose), pose);
    b.MinX = std::min(b.MinX, p.X);
    b.MaxX = std::max(b.MaxX, p.X);
    b.MinY = std::min(b.MinY, p.Y);
    b.MaxY = std::max(b.MaxY, p.Y);
  }
  return b;
}

void AddQuad(Mesh& mesh, int a, int b, int c, int d, Ramp material) {
  mesh.Faces.push_back({{a, b, c, d}, material, false});
}

// Stores the n base points and then the n shifted ones, so point i of the base lies under point
// first + n + i. The winding is not kept outward, which is harmless because RenderMesh turns
// normals towards the viewer.
void AddExtrusion(Mesh& mesh, const std::vector<Vec3>& base, Vec3 offset, Ramp material) {
  const int first = static_cast<int>(mesh.Vertices.size());
  const int n = static_cast<int>(base.size());
  for (const Vec3& v : base) mesh.Vertices.push_back(v);
  for (const Vec3& v : base)
    mesh.Vertices.push_back({v.X + offset.X, v.Y + offset.Y, v.Z + offset.Z});
  MeshFace bottom{{}, material, false}, top{{}, material, false};
  for (int i = 0; i < n; ++i) {
    bottom.Corners.push_back(first + i);
    top.Corners.push_back(first + n + i);
    const int j = (i + 1) % n;
    AddQuad(mesh, first + i, first + j, first + n + j, first + n + i, material);
  }
  mesh.Faces.push_back(bottom);
  mesh.Faces.push_back(top);
}

}  // namespace

void AddLoft(Mesh& mesh, const std::vector<LoftStation>& stations, Ramp material, int sides,
             Ramp capMaterial, bool capGlows) {
  const int first = static_cast<int>(mesh.Vertices.size());
  for (const LoftStation& s : stations) {
    for (int k = 0; k < sides; ++k) {
      // The half step puts a flat side, not an edge, at the top: with 8 sides the first and last
      // points lie 22.5 degrees either side of it. Angle 0 points up, as the cosine drives the
      // height.
      const float a = (k + 0.5f) * 2 * std::numbers::pi_v<float> / sides;
      mesh.Vertices.push_back(
          {s.X, s.CentreY + s.HalfHeight * std::cos(a), s.HalfWidth * std::sin(a)});
    }
  }
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    for (int k = 0; k < sides; ++k) {
      // Each station owns `sides` consecutive vertices, even one of zero size, so adding `sides`
      // to an index gives the matching point on the next station. The modulo closes the ring.
      const int a = first + static_cast<int>(i) * sides + k;
      const int b = first + static_cast<int>(i) * sides + (k + 1) % sides;
      AddQuad(mesh, a, b, b + sides, a + sides, material);
    }
  }
  MeshFace cap{{}, capMaterial, capGlows};
  const int last = first + static_cast<int>(stations.size() - 1) * sides;
  for (int k = 0; k < sides; ++k) cap.Corners.push_back(last + k);
  mesh.Faces.push_back(cap);
}

void AddPlate(Mesh& mesh, const std::vector<Vec2>& outlineXZ, float y, float thickness,
              Ramp material) {
  std::vector<Vec3> base;
  for (const Vec2& p : outlineXZ) base.push_back({p.X, y, p.Y});
  AddExtrusion(mesh, base, {0, thickness, 0}, material);
}

void AddFin(Mesh& mesh, const std::vector<Vec2>& outlineXY, float z, float thickness,
            Ramp material) {
  std::vector<Vec3> base;
  // Half the thickness goes to each side of z, whereas AddPlate grows upwards only from its y.
  for (const Vec2& p : outlineXY) base.push_back({p.X, p.Y, z - thickness / 2});
  AddExtrusion(mesh, base, {0, 0, thickness}, material);
}

void MirrorZ(Mesh& mesh, size_t firstVertex, size_t firstFace) {
  // The counts are taken before the loops append to the same vectors, so the copies are not
  // mirrored again.
  const size_t vertexCount = mesh.Vertices.size(), faceCount = mesh.Faces.size();
  const int shift = static_cast<int>(vertexCount - firstVertex);
  for (size_t i = firstVertex; i < vertexCount; ++i) {
    const Vec3 v = mesh.Vertices[i];
    mesh.Vertices.push_back({v.X, v.Y, -v.Z});
  }
  for (size_t i = firstFace; i < faceCount; ++i) {
    MeshFace f = mesh.Faces[i];
    // Copies keep their order, so one shift fits all corners: with 50 vertices before the part and
    // 8 in it, corner 50 becomes 58. The mirrored faces must therefore use only vertices from
    // firstVertex on.
    for (int& c : f.Corners) c += shift;
    mesh.Faces.push_back(f);
  }
}

float ProjectedAspect(const Mesh& mesh, const Pose& pose) {
  const Bounds b = ProjectedBounds(mesh, pose);
  return (b.MaxX - b.MinX) / std::max(0.001f, b.MaxY - b.MinY);
}

float FitScale(const Mesh& mesh, const Pose& pose, int width, int height, int margin) {
  const Bounds b = ProjectedBounds(mesh, pose);
  // The tighter direction wins: a 6 by 2 outline in a 32 by 32 sprite with margin 1 gets min(30 /
  // 6, 30 / 2) = 5 pixels per unit. The 0.001 floor avoids dividing by zero for a model seen
  // edge-on.
  return std::min((width - 2 * margin) / std::max(0.001f, b.MaxX - b.MinX),
                  (height - 2 * margin) / std::max(0.001f, b.MaxY - b.MinY));
}

void RenderMesh(IndexedImage& sprite, const Mesh& mesh, const Pose& pose, float scale,
                uint8_t outline) {
  std::vector<Vec3> view;
  view.reserve(mesh.Vertices.size());
  for (const Vec3& v : mesh.Vertices) view.push_back(ToView(v, pose));
  const Bounds b = ProjectedBounds(mesh, pose);
  // Moves the middle of the projected bounds, not the model's origin, to the middle of the sprite.
  const float ox = sprite.Width / 2.0f - (b.MinX + b.MaxX) / 2 * scale;
  const float oy = sprite.Height / 2.0f - (b.MinY + b.MaxY) / 2 * scale;

  std::vector<float> depth(mesh.Faces.size());
  for (size_t i = 0; i < mesh.Faces.size(); ++i) {
    float z = 0;
    for (int c : mesh.Faces[i].Corners) z += view[c].Z;
    depth[i] = z / mesh.Faces[i].Corners.size();
  }
  std::vector<size_t> order(mesh.Faces.size());
  std::iota(order.begin(), order.end(), 0);
  // View z grows towards the viewer, so ascending order paints far faces first. The stable sort
  // keeps faces of equal mean depth in the order they were added.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return depth[a] < depth[b]; });

  // The light is given in view space, so it stays at the viewer's upper left however the model
  // turns.
  const Vec3 light{-0.45f, 0.55f, 0.75f};
  const float lightLen = std::sqrt(Dot(light, light));
  std::vector<Vec2> points;
  for (size_t i : order) {
    const MeshFace& f = mesh.Faces[i];
    Vec3 n = Cross(Sub(view[f.Corners[1]], view[f.Corners[0]]),
                   Sub(view[f.Corners[2]], view[f.Corners[0]]));
    const float len = std::sqrt(Dot(n, n));
    if (len < 1e-6f) continue;
    if (n.Z < 0) n = {-n.X, -n.Y, -n.Z};  // shade the side that faces the viewer
    const float lit = std::max(0.0f, Dot(n, light) / (len * lightLen));
    // The 0.12 base keeps unlit faces off the darkest shade: in an 8-step ramp it gives step 1,
    // while a glowing face gets step 6 of 0 to 7.
    const uint8_t colour = f.Glow ? f.Material.At(0.85f) : f.Material.At(0.12f + 0.88f * lit);
    points.clear();
    for (int c : f.Corners) {
      const Vec2 p = Project(view[c], pose);
      points.push_back({ox + p.X * scale, oy + p.Y * scale});
    }
    FillPolygon(sprite, points, colour);
  }
  // This has to come last, as it rings whatever non-zero pixels the sprite then holds.
  if (outline != 0) Outline(sprite, outline);
}
