#pragma once

#include "mesh.h"

// The player's craft: a twin-finned delta fighter, about six units from tail to nose.
const Mesh& PlayerCraftMesh();

// The craft as the fly-in frame (row 1..30) shows it: seen from behind, the exhaust blade would
// stand edge-on, a stray line through the nozzle's glow, so those frames leave it out.
const Mesh& FlyInMesh(int row);

// The craft's pose in each of the 30 frames of its fly-in (row 1..30), each chosen so that its
// outline fills the frame's rectangle.
Pose FlyInPose(int row, float targetAspect);

// The craft's pose in tilt row 1 (steepest climb) .. 7 (steepest dive).
Pose TiltPose(int row);
