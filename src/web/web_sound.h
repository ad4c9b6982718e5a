#pragma once

#include <string>

#include "audio/audio_lock.h"
#include "audio/master_bus.h"
#include "ports/midi_player.h"
#include "ports/volume_control.h"

struct Game;

// One music track: the page plays the track rendered from the MIDI file at
// build time (the same FluidSynth render every time) through Web Audio.
class WebMusicPlayer : public MidiPlayer {
 public:
  explicit WebMusicPlayer(int channel) : channel_(channel) {}
  std::string Open(const std::string& path) override;
  void Play() override;
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override;

 private:
  int channel_;
};

// The game's sound in the page: the effects through the game's own master
// bus (mixer, gains and limiter), pulled by the page's audio callback; the
// music through the page's two players (the tracks, and the boss track).
class WebSound : public VolumeControl {
 public:
  static constexpr int kRate = 48000;
  void Connect(Game& g);
  void SetVolumes(int effectsPercent, int musicPercent) override;
  // Overwrites `frames` interleaved stereo frames with the effects.
  void Mix(float* stereo, int frames);

 private:
  NoAudioLock lock_;
  MasterBus bus_{lock_, kRate};
  WebMusicPlayer track_{0};
  WebMusicPlayer boss_{1};
};
