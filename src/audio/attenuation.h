#pragma once

#include <cstdint>

// Linear gains of the two output channels for a voice.
struct StereoGain {
  float left = 1.0f;
  float right = 1.0f;
};

// Pan and volume in hundredths of a decibel, as the effects give them: a pan
// to one side attenuates the other channel by its amount, and the volume
// attenuates both. -10000 and below is silence; nothing is ever amplified.
StereoGain VoiceGain(int32_t pan, int32_t volume);
