#pragma once

#include <cstdint>

#include "audio/audio_lock.h"
#include "audio/midi_sequence.h"
#include "audio/rendered_midi_player.h"

// The music player without a synthesiser: it opens and times a file as the
// FluidSynth player does (plays once, or repeats from a "loop" marker) and
// adds nothing to the mix. For a front end or a test with no soundfont.
class SilentMidiPlayer : public RenderedMidiPlayer {
 public:
  SilentMidiPlayer(AudioLock& lock, int rate) : lock_(lock), rate_(rate) {}

  std::string Open(const std::string& path) override;
  void Play() override;
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override;

  // Moves the file on by `frames`; the output is left as it is.
  void RenderAdd(float* stereo, int frames) override;

 private:
  AudioLock& lock_;
  int rate_;
  MidiSequence sequence_;
  bool open_ = false;
  bool playing_ = false;
  uint64_t position_ = 0;  // frames into the file
};
