#pragma once

// The player's volumes on the output, 0 (silent) to 100 (full).
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  virtual void SetVolumes(int effectsPercent, int musicPercent) = 0;
};
