#pragma once

#include <vector>

#include "indexed_image.h"
#include "palette.h"
#include "raster.h"

struct Vec3 {
  float X = 0, Y = 0, Z = 0;
};

// A flat polygon of a model. Glowing faces keep one bright shade whatever the light.
struct MeshFace {
  std::vector<int> Corners;
  Ramp Material;
  bool Glow = false;
};

// A small polygon model: x forward (the nose), y up, z to the right wing.
struct Mesh {
  std::vector<Vec3> Vertices;
  std::vector<MeshFace> Faces;
};

// One cross-section of a lofted body: an ellipse around (x, CentreY, 0).
struct LoftStation {
  float X, CentreY, HalfWidth, HalfHeight;
};

// Joins the stations with quads around `sides` points each; a station of zero size closes the
// body to a point. The last station's end is capped with `capMaterial`.
void AddLoft(Mesh& mesh, const std::vector<LoftStation>& stations, Ramp material, int sides,
             Ramp capMaterial, bool capGlows);
// An outline in the x-z plane at height y, extruded upwards by `thickness`: wings, plates.
void AddPlate(Mesh& mesh, const std::vector<Vec2>& outlineXZ, float y, float thickness,
              Ramp material);
// An outline in the x-y plane at depth z, extruded by `thickness`: fins.
void AddFin(Mesh& mesh, const std::vector<Vec2>& outlineXY, float z, float thickness,
            Ramp material);
// Mirrors every vertex and face added since `firstVertex`/`firstFace` to the other side (z → -z).
void MirrorZ(Mesh& mesh, size_t firstVertex, size_t firstFace);

// How a model is turned before it is drawn. Angles in degrees; roll about the nose axis first,
// then pitch (nose up), then yaw (90 turns the nose away from the viewer), then the view's own
// tilt (positive shows the top).
struct Pose {
  float Yaw = 0, Pitch = 0, Roll = 0, Tilt = 0;
  float Perspective = 0;  // 0 flat; larger values make near parts bigger
};

// Width over height of the model's outline in that pose.
float ProjectedAspect(const Mesh& mesh, const Pose& pose);
// Largest scale (pixels per model unit) at which the pose fits the sprite with a margin.
float FitScale(const Mesh& mesh, const Pose& pose, int width, int height, int margin);

// Draws the model flat-shaded in painter's order (far faces first), centred in the sprite, at
// `scale` pixels per unit, then rings it with `outline` (0 for none).
void RenderMesh(IndexedImage& sprite, const Mesh& mesh, const Pose& pose, float scale,
                uint8_t outline);
