#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_lock.h"
#include "sound/sound_backend.h"

// A MIDI file player on a FluidSynth synth of its own, rendered by the audio
// thread into the game's output. Every call from the game thread holds the
// audio lock, so the synth never changes while it renders.
class FluidMidiPlayer : public MidiPlayer {
 public:
  // Null, with the reason in `error`, when the soundfont cannot be loaded.
  static std::unique_ptr<FluidMidiPlayer> Create(AudioLock& lock, const std::string& soundfont,
                                                 int sampleRate, std::string& error);
  ~FluidMidiPlayer() override;
  FluidMidiPlayer(const FluidMidiPlayer&) = delete;
  FluidMidiPlayer& operator=(const FluidMidiPlayer&) = delete;

  std::string Open(const std::string& path) override;
  void Play() override;
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override;

  // Adds `frames` stereo frames of this player's sound. Audio thread only.
  void RenderAdd(float* stereo, int frames);

 private:
  FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth);
  bool Sounding() const;
  void LoadPlayer();
  void DropPlayer();

  AudioLock& lock_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  fluid_player_t* player_ = nullptr;
  std::vector<char> file_;
  std::vector<float> left_, right_;
};
