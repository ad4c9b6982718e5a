#pragma once

#include <string>

// What the music needs of an audio layer: a standard MIDI file player, one
// file at a time, played once, never looped. The FluidSynth players implement
// it; tests use the recording version.
class MidiPlayer {
 public:
  virtual ~MidiPlayer() = default;
  // Loads the file and leaves it stopped at its start. Returns the layer's
  // error text, empty when the file is open.
  virtual std::string Open(const std::string& path) = 0;
  // Plays from the current position to the end of the file.
  virtual void Play() = 0;
  // Stops where it is; the position is kept.
  virtual void Stop() = 0;
  virtual void SeekToStart() = 0;
  // Stops and forgets the file; harmless when nothing is open.
  virtual void Close() = 0;
  virtual bool IsPlaying() const = 0;
};
