#pragma once

// The player's volumes on the output, 0 (silent) to 100 (full).
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  virtual void SetVolumes(int effectsPercent, int musicPercent) = 0;
  // How far apart the effects' pans lie: 100 as the effects give them, 0 mono.
  virtual void SetStereoWidth(int) {}
};
