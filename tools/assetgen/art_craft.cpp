#include <algorithm>

#include "art.h"
#include "craft_model.h"

namespace {

constexpr uint8_t kInk = ramp::kGrey.First;

// One scale for all tilt frames, so that the craft keeps its size as it climbs and dives.
float TiltScale() {
  float scale = 1e9f;
  for (int row = 1; row <= 7; ++row) {
    static constexpr int kSize[7][2] = {{59, 83}, {60, 64}, {62, 39}, {60, 23},
                                        {62, 39}, {62, 61}, {60, 80}};
    scale = std::min(
        scale, FitScale(PlayerCraftMesh(), TiltPose(row), kSize[row - 1][0], kSize[row - 1][1], 1));
  }
  return scale;
}

}  // namespace

void PaintFlyIn(IndexedImage& sprite, int row) {
  const float aspect = static_cast<float>(sprite.Width) / sprite.Height;
  const Pose pose = FlyInPose(row, aspect);
  const Mesh& craft = FlyInMesh(row);
  RenderMesh(sprite, craft, pose, FitScale(craft, pose, sprite.Width, sprite.Height, 1), kInk);
}

void PaintCraftTilt(IndexedImage& sprite, int row) {
  static const float scale = TiltScale();
  RenderMesh(sprite, PlayerCraftMesh(), TiltPose(row), scale, kInk);
}
