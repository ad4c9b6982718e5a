#pragma once

#include "mesh.h"

// Polygon models of the enemies that turn in their frames. Like the craft, x is the nose.

// Kind 2: a slim dart with swept wings.
const Mesh& DartMesh();
// Kind 3: a forward-swept interceptor.
const Mesh& SwiftMesh();
// Kind 4: a core with four blades in a cross, spinning about its flight axis.
const Mesh& SpinnerMesh();
// Kinds 11..13: the escort group, a leader ship, its wingman and a bladed saucer.
const Mesh& LeaderMesh();
const Mesh& WingmanMesh();
const Mesh& SaucerMesh();
// Draws a model fitted into the sprite with a one-pixel margin and a dark outline.
void RenderFitted(IndexedImage& sprite, const Mesh& mesh, const Pose& pose);
