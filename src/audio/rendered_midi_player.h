#pragma once

#include "ports/midi_player.h"

// A music player the master bus mixes: the audio thread asks it for its
// sound block by block. The FluidSynth player and the silent one implement it.
class RenderedMidiPlayer : public MidiPlayer {
 public:
  // Adds `frames` stereo frames of this player's sound. Audio thread only.
  virtual void RenderAdd(float* stereo, int frames) = 0;
};
