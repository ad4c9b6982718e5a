#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_lock.h"
#include "audio/midi_sequence.h"
#include "audio/rendered_midi_player.h"

// FluidSynth's handles, declared as its header declares them; only the .cpp sees FluidSynth.
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// A MIDI file player on a FluidSynth synth of its own, rendered by the audio
// thread into the game's output. The file is parsed on the game thread when
// it is opened; the audio thread only sends its messages at their frames.
// Every call from the game thread holds the audio lock, so the synth never
// changes while it renders. A file with a "loop" marker repeats from there
// without a seam; any other file plays once.
class FluidMidiPlayer : public RenderedMidiPlayer {
 public:
  // Null, with the reason in `error`, when the soundfont cannot be loaded.
  static std::unique_ptr<FluidMidiPlayer> Create(AudioLock& lock, const std::string& soundfont,
                                                 int sampleRate, std::string& error);
  ~FluidMidiPlayer() override;
  FluidMidiPlayer(const FluidMidiPlayer&) = delete;
  FluidMidiPlayer& operator=(const FluidMidiPlayer&) = delete;

  std::string Open(const std::string& path) override;
  void Play() override;
  // Keeps the position; the notes that sound are released and ring out.
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override;

  // Costs nothing once the last note and the reverb after it have died away.
  void RenderAdd(float* stereo, int frames) override;

 private:
  FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth, int rate);
  void SendDue();
  int FramesToNextChange(int wanted) const;
  void Release();

  AudioLock& lock_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  MidiSequence sequence_;
  bool open_ = false;
  bool playing_ = false;
  uint64_t position_ = 0;  // frames into the file
  size_t next_ = 0;        // the next message to send
  int tailFrames_;         // how long the reverb rings after the last voice
  int tailLeft_ = 0;
  std::vector<float> left_, right_;
};

// Both music players on the soundfont; neither, with the reason in `error`,
// when it cannot be loaded.
void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<RenderedMidiPlayer>& track,
                        std::unique_ptr<RenderedMidiPlayer>& boss, std::string& error);
